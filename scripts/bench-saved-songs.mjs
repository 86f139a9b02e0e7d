#!/usr/bin/env node
// Benchmark of typing into "Pesquisar nas músicas salvas..." over a library of 5,000 songs: a
// six-letter query typed one key at a time, ten rounds. Each key is timed in the page from its
// keydown to the next paint (the first frame after it, past its rendering); the list is filtered
// in the same render as the field, so that frame shows the filtered list. Reports median and p95.
// The harness page is built in production mode and served on loopback (previewHarness).
//   node scripts/bench-saved-songs.mjs           (the tab inside "Novo Louvor")
//   BARE=1 node scripts/bench-saved-songs.mjs    (the tab alone, without the dialog's backdrop)
import { launchChromium, previewHarness } from './lib/browser.mjs';
import { timeFigures as figures } from './lib/figures.mjs';

const HARNESS = 'e2e/browser/songs/harness.html';
const QUERY = 'senhor';
const ROUNDS = 10;


const server = await previewHarness(HARNESS);
const browser = await launchChromium();
try {
  const page = await browser.context.newPage();
  await page.goto(`${server.origin}/${HARNESS}?count=${process.env.SONGS ?? 5000}${process.env.BARE ? '&bare=1' : ''}`);
  if (!process.env.BARE) await page.getByRole('tab', { name: 'Salvas' }).click();
  const field = page.getByPlaceholder('Pesquisar nas músicas salvas...');
  await field.waitFor({ timeout: 60_000 });
  await page.getByRole('list', { name: 'Músicas salvas' }).waitFor();
  await page.evaluate(() => {
    window.__keyTimes = [];
    const input = document.querySelector('input[placeholder="Pesquisar nas músicas salvas..."]');
    input.addEventListener('keydown', (event) => {
      const start = event.timeStamp;
      const entry = { paint: null };
      window.__keyTimes.push(entry);
      // The frame after the key: rendering of the frame ends before the next task runs.
      requestAnimationFrame(() => setTimeout(() => (entry.paint = performance.now() - start), 0));
    });
  });

  for (let round = 0; round < ROUNDS; round++) {
    await field.fill('');
    await page.waitForTimeout(100);
    for (const key of QUERY) {
      await page.keyboard.press(key);
      await page.waitForFunction(() => window.__keyTimes.at(-1)?.paint !== null);
      await page.waitForTimeout(30);
    }
  }
  const times = await page.evaluate(() => window.__keyTimes);
  const paints = times.map((entry) => entry.paint);
  const shown = await page.getByRole('list', { name: 'Músicas salvas' }).locator('li').count();
  console.log(`${times.length} teclas ("${QUERY}" × ${ROUNDS}) em ${process.env.SONGS ?? 5000} músicas salvas (${shown} linhas desenhadas no fim)`);
  console.log(`  tecla até o quadro seguinte: ${figures(paints)}`);
} finally {
  await browser.close();
  await server.close();
}
