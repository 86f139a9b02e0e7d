#!/usr/bin/env node
// Draws the program's artwork and writes it into public/: the icon and the two logos as SVG,
// and the icon as PNG in several sizes and as a Windows .ico. The SVG shapes below are the
// source; the PNG and ICO files are rendered from them by headless Chromium (the same
// browser the browser tests use) and committed, so the build itself needs no renderer.
// Rerun after changing a shape: node scripts/art/make-artwork.mjs
import { writeFile } from 'node:fs/promises';
import { resolve } from 'node:path';
import { chromium } from 'playwright-core';

const PUBLIC = resolve(import.meta.dirname, '../../public');

// The mark, on a 512 × 512 grid: two pillars joined by a rising arch (an "H" whose crossbar is
// a dawn), and a point of light above the arch.
const MARK_DEFS = `
    <linearGradient id="hp-tile" x1="0" y1="0" x2="1" y2="1">
      <stop offset="0" stop-color="#3B82F6"/>
      <stop offset="0.55" stop-color="#4F46E5"/>
      <stop offset="1" stop-color="#1E1B4B"/>
    </linearGradient>
    <radialGradient id="hp-sheen" cx="0.3" cy="0.12" r="0.75">
      <stop offset="0" stop-color="#FFFFFF" stop-opacity="0.28"/>
      <stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/>
    </radialGradient>`;
const MARK_SHAPES = `
    <rect width="512" height="512" rx="112" fill="url(#hp-tile)"/>
    <rect width="512" height="512" rx="112" fill="url(#hp-sheen)"/>
    <rect x="136" y="128" width="64" height="256" rx="32" fill="#FFFFFF"/>
    <rect x="312" y="128" width="64" height="256" rx="32" fill="#FFFFFF"/>
    <path d="M168 292 Q256 200 344 292" fill="none" stroke="#FFFFFF" stroke-width="48" stroke-linecap="round"/>
    <circle cx="256" cy="158" r="24" fill="#FDE68A"/>`;

const iconSvg = (size) => `<svg xmlns="http://www.w3.org/2000/svg" width="${size}" height="${size}" viewBox="0 0 512 512">
  <defs>${MARK_DEFS}
  </defs>${MARK_SHAPES}
</svg>
`;

// The word "HinovaPro" drawn as strokes on a baseline at y = 100 (x-height 40, ascenders 64),
// so the logos look the same on every machine whatever fonts it has.
const LETTERS = {
  H: { width: 36, d: 'M0 36 V100 M36 36 V100 M0 68 H36' },
  i: { width: 0, d: 'M0 60 V100', dot: true },
  n: { width: 34, d: 'M0 60 V100 M0 80 C0 66 8 60 18 60 C28 60 34 66 34 78 V100' },
  o: { width: 40, d: 'M20 60 A20 20 0 1 1 19.99 60 Z' },
  v: { width: 36, d: 'M0 60 L18 100 L36 60' },
  a: { width: 38, d: 'M38 80 A19 19 0 1 1 38 79.99 M38 60 V100' },
  P: { width: 38, d: 'M0 100 V36 H18 C30 36 38 44 38 56 C38 68 30 76 18 76 H0' },
  r: { width: 22, d: 'M0 60 V100 M0 80 C0 68 8 60 22 60' },
};
const LETTER_GAP = 14;
const STROKE = 9;

/** Lays out `word` from x, returning the SVG of its strokes in `paint` and the end x. */
function strokeWord(word, x, paint) {
  const parts = [];
  for (const ch of word) {
    const letter = LETTERS[ch];
    parts.push(`<path transform="translate(${x} 0)" d="${letter.d}"/>`);
    if (letter.dot) parts.push(`<circle cx="${x}" cy="44" r="6" fill="${paint}" stroke="none"/>`);
    x += letter.width + LETTER_GAP;
  }
  const svg = `<g fill="none" stroke="${paint}" stroke-width="${STROKE}" stroke-linecap="round" stroke-linejoin="round">${parts.join('')}</g>`;
  return { svg, end: x - LETTER_GAP };
}

/** The mark at 80 px beside the word; `proPaint` colours the "Pro". */
function logoSvg(proPaint, extraDefs) {
  const markSize = 80;
  const wordStart = markSize + 26;
  const hinova = strokeWord('Hinova', wordStart, '#FFFFFF');
  const pro = strokeWord('Pro', hinova.end + LETTER_GAP + 2, proPaint);
  const width = Math.ceil(pro.end + STROKE);
  return `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="136" viewBox="0 0 ${width} 136">
  <title>HinovaPro</title>
  <defs>${MARK_DEFS}${extraDefs}
  </defs>
  <g transform="translate(0 28) scale(${markSize / 512})">${MARK_SHAPES}
  </g>
  <g transform="translate(0 0)">${hinova.svg}${pro.svg}</g>
</svg>
`;
}

const PRO_GRADIENT = `
    <linearGradient id="hp-pro" x1="0" y1="0" x2="1" y2="0" gradientUnits="objectBoundingBox">
      <stop offset="0" stop-color="#60A5FA"/>
      <stop offset="1" stop-color="#A78BFA"/>
    </linearGradient>`;

/** Renders an SVG to a PNG of size × size with a transparent background. */
async function renderPng(page, size) {
  await page.setViewportSize({ width: size, height: size });
  await page.setContent(`<html><body style="margin:0;background:transparent">${iconSvg(size)}</body></html>`);
  return page.screenshot({ omitBackground: true, clip: { x: 0, y: 0, width: size, height: size } });
}

/** Packs PNG images into one .ico (PNG entries, read by Windows Vista and later). */
function packIco(images) {
  const header = Buffer.alloc(6 + 16 * images.length);
  header.writeUInt16LE(0, 0);
  header.writeUInt16LE(1, 2);
  header.writeUInt16LE(images.length, 4);
  let offset = header.length;
  images.forEach(({ size, png }, i) => {
    const entry = 6 + 16 * i;
    header.writeUInt8(size >= 256 ? 0 : size, entry);
    header.writeUInt8(size >= 256 ? 0 : size, entry + 1);
    header.writeUInt16LE(1, entry + 4);
    header.writeUInt16LE(32, entry + 6);
    header.writeUInt32LE(png.length, entry + 8);
    header.writeUInt32LE(offset, entry + 12);
    offset += png.length;
  });
  return Buffer.concat([header, ...images.map((image) => image.png)]);
}

const out = (name) => resolve(PUBLIC, name);
await writeFile(out('Logotipo_default.svg'), logoSvg('#FFFFFF', ''));
await writeFile(out('Logotipo_pro.svg'), logoSvg('url(#hp-pro)', PRO_GRADIENT));

const browser = await chromium.launch({
  executablePath: '/usr/bin/chromium',
  args: ['--headless', '--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking'],
});
try {
  const page = await browser.newPage();
  for (const [name, size] of [['fav.png', 128], ['icon.png', 256], ['icon-192x192.png', 192], ['icon-512x512.png', 512]]) {
    await writeFile(out(name), await renderPng(page, size));
  }
  const icoImages = [];
  for (const size of [16, 24, 32, 48, 64, 128, 256]) icoImages.push({ size, png: await renderPng(page, size) });
  await writeFile(out('icon.ico'), packIco(icoImages));
} finally {
  await browser.close();
}
