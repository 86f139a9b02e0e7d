#!/usr/bin/env node
// Renders the still preview picture of every background effect ("/shaders/<id>.webp") in
// headless Chromium with SwiftShader: each effect's default parameters, frozen at one fixed time,
// 480 × 270, encoded as WebP by the browser itself. The pictures are committed under
// public/shaders/ so the bundle carries them; run again after changing an effect's defaults.
//   node scripts/make-shader-previews.mjs
import { mkdirSync, writeFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { launchChromium, REPO_ROOT, startDevServer } from './lib/browser.mjs';

const EFFECTS = [
  'static-mesh-gradient', 'static-radial-gradient', 'dot-grid', 'waves', 'paper-texture', 'mesh-gradient',
  'grain-gradient', 'neuro-noise', 'swirl', 'warp', 'spiral', 'metaballs', 'voronoi', 'water', 'color-panels',
  'smoke-ring', 'dot-orbit', 'perlin-noise', 'simplex-noise', 'pulsing-border', 'god-rays', 'dithering',
  'halftone-dots', 'halftone-cmyk', 'fluted-glass',
];

const outDir = resolve(REPO_ROOT, 'public/shaders');
mkdirSync(outDir, { recursive: true });

const server = await startDevServer();
const browser = await launchChromium();
try {
  const page = await browser.context.newPage();
  page.on('console', (message) => message.type() === 'error' && console.error(`[página] ${message.text()}`));
  await page.goto(`${server.origin}/scripts/shader-previews/index.html`);
  await page.waitForFunction(() => 'previewOf' in window, undefined, { timeout: 60_000 });
  for (const id of EFFECTS) {
    const dataUrl = await page.evaluate((effect) => window.previewOf(effect), id);
    if (!dataUrl.startsWith('data:image/webp;base64,')) throw new Error(`${id}: o navegador não gerou WebP`);
    const bytes = Buffer.from(dataUrl.slice(dataUrl.indexOf(',') + 1), 'base64');
    writeFileSync(resolve(outDir, `${id}.webp`), bytes);
    console.log(`${id}.webp  ${bytes.length} bytes`);
  }
} finally {
  await browser.close();
  await server.close();
}
