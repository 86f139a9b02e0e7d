#!/usr/bin/env node
// Benchmark of adding a passage whose chapter is kept on the device: the time from choosing a
// verse in the Bible search's verse grid to the passage's verse slide showing in the preview,
// over 50 choices across ten chapters (Salmos 119 with its 176 verses among them), with the
// device's chapter cache filled close to its bound. The Bible services point at a closed port,
// so a chapter that were not answered from the cache would never show.
// Each time is taken in the page, from the click to the DOM commit that shows the verse and
// its reference, and to the next animation frame after it. Reports median and p95.
// The harness page is built in production mode and served on loopback (previewHarness).
//   node scripts/bench-bible-verse.mjs
import { launchChromium, previewHarness } from './lib/browser.mjs';
import { timeFigures as figures } from './lib/figures.mjs';

const HARNESS = 'e2e/browser/bible/harness.html';
const CHOICES = 50;
const CACHE_KEY = 'hinovapro_bible_chapters';
const CACHE_TARGET_CHARS = 960_000; // the bound is 1,000,000

// Book search text, name, chapter, verse count.
const CHAPTERS = [
  ['sl 119', 'Salmos', 119, 176],
  ['jo 3', 'João', 3, 36],
  ['gn 1', 'Gênesis', 1, 31],
  ['is 53', 'Isaías', 53, 12],
  ['rm 8', 'Romanos', 8, 39],
  ['sl 23', 'Salmos', 23, 6],
  ['mt 5', 'Mateus', 5, 48],
  ['1co 13', '1 Coríntios', 13, 13],
  ['ap 22', 'Apocalipse', 22, 21],
  ['lc 15', 'Lucas', 15, 32],
];

const verseText = (label, number) =>
  `${number}. ${label}: ${'e disse o Senhor que todo aquele que nele crê não pereça mas tenha a vida eterna '.repeat(2).trim()}`;

function filledCache() {
  const entries = {};
  for (const [search, name, chapter, count] of CHAPTERS) {
    const abbrev = search.split(' ')[0];
    entries[`escrituras|nvi|${abbrev}|${chapter}`] = Array.from({ length: count }, (_, i) => verseText(`${name} ${chapter}`, i + 1));
  }
  // Other chapters fill the cache up to near its bound, older than the ones chosen.
  const filler = {};
  for (let chapter = 1; JSON.stringify({ ...filler, ...entries }).length < CACHE_TARGET_CHARS; chapter++) {
    filler[`escrituras|acf|gn|${chapter}`] = Array.from({ length: 30 }, (_, i) => verseText(`ACF ${chapter}`, i + 1));
  }
  return JSON.stringify({ ...filler, ...entries });
}

const server = await previewHarness(HARNESS);
const browser = await launchChromium();
try {
  const page = await browser.context.newPage();
  const cache = filledCache();
  await page.addInitScript(([key, value]) => window.localStorage.setItem(key, value), [CACHE_KEY, cache]);
  const closed = 'http://127.0.0.1:9';
  await page.goto(`${server.origin}/${HARNESS}?bibleApi=${encodeURIComponent(`${closed}/api`)}&bibleCollection=${encodeURIComponent(closed)}`);
  await page.getByRole('button', { name: 'Adicionar Versículos' }).waitFor({ timeout: 60_000 });

  const commits = [];
  const frames = [];
  for (let n = 0; n < CHOICES; n++) {
    const [search, name, chapter, count] = CHAPTERS[n % CHAPTERS.length];
    const verse = 1 + ((n * 37) % count);
    await page.getByRole('button', { name: 'Adicionar Versículos' }).click();
    await page.getByPlaceholder(/Pesquisar livro/).fill(search);
    await page.getByRole('button', { name: `Ir direto para ${name} ${chapter}` }).click();
    const expected = verseText(`${name} ${chapter}`, verse);
    const timing = await page.evaluate(
      ({ verse, expected }) =>
        new Promise((resolve, reject) => {
          const dialog = document.querySelector('[role="dialog"]');
          const button = [...dialog.querySelectorAll('button')].find((candidate) => candidate.textContent === String(verse));
          const shown = () => document.querySelector('[data-testid="slide-text"]')?.textContent === expected;
          let start = 0;
          const observer = new MutationObserver(() => {
            if (!shown()) return;
            const commit = performance.now() - start;
            observer.disconnect();
            clearTimeout(deadline);
            requestAnimationFrame(() => resolve({ commit, frame: performance.now() - start }));
          });
          observer.observe(document.body, { subtree: true, childList: true, characterData: true });
          const deadline = setTimeout(() => reject(new Error(`versículo ${verse} não apareceu`)), 5000);
          start = performance.now();
          button.click();
        }),
      { verse, expected },
    );
    commits.push(timing.commit);
    frames.push(timing.frame);
  }
  const kept = await page.evaluate((key) => window.localStorage.getItem(key)?.length ?? 0, CACHE_KEY);
  console.log(`${CHOICES} escolhas de versículo em capítulos guardados (cache com ${cache.length} caracteres; ${kept} depois)`);
  console.log(`  até o versículo no DOM:       ${figures(commits)}`);
  console.log(`  até o quadro seguinte:        ${figures(frames)}`);
  const psalm = commits.filter((_, n) => n % CHAPTERS.length === 0);
  console.log(`  Salmos 119 (${psalm.length}), até o DOM: ${figures(psalm)}`);
} finally {
  await browser.close();
  await server.close();
}
