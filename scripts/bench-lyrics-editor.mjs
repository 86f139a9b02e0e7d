#!/usr/bin/env node
// Benchmark of the lyrics editor with a 60-block song, in the production bundle (dist/, served by
// Vite's preview server on loopback) at 1920 × 1080 in headless Chromium, signed in on a local
// hinova-server of its own: the editor open in "blocos" mode on the song, 200 letters typed one
// at a time into the 30th block, each timed inside the page from its keydown to the end of the
// next frame (the task queued right after that frame's animation callbacks, once it painted).
// Work of other programs on the same cores inflates wall times, so the main thread's CPU time of
// the same spans is also read from a Chromium trace.
//   npm run build && node scripts/bench-lyrics-editor.mjs
//   (HINOVA_SERVER_BIN points at another hinova-server than build/server/hinova-server)
import { ms, percentile } from './lib/figures.mjs';
import { lyricLine as line, openBenchSchedule, WORDS } from './lib/hinovaServer.mjs';
import { cpuBetweenMarks, traced } from './lib/trace.mjs';

const BLOCKS = 60;
const WARM_UP = 20;
const KEYS = 200;
const TYPED_BLOCK = 30;
const LABELS = ['Verso 1', 'Pré-Refrão', 'Refrão', 'Ponte', 'Final'];

const song = {
  id: 1_700_000_000_600,
  title: 'Canção de sessenta blocos',
  artist: 'Benchmark',
  slides: Array.from({ length: BLOCKS }, (_, n) => Array.from({ length: 2 + (n % 3) }, (_, k) => line(n, k)).join('\n')),
  slideGroups: Array.from({ length: BLOCKS }, (_, n) => (n % 4 === 0 ? LABELS[(n / 4) % LABELS.length] : null)),
  manualSlides: true,
};

const { page, close } = await openBenchSchedule(`bench.editor.${process.pid}@igreja.test`, [song]);
try {
  await page.evaluate((id) => window.__hinovaStore.getState().actions.songEditor.open(id), song.id);
  const box = page.getByRole('textbox', { name: `Texto do bloco ${TYPED_BLOCK}` });
  await box.click();
  await page.keyboard.press('Control+End');
  await page.evaluate(() => {
    window.__keyTimes = [];
    document.addEventListener(
      'keydown',
      () => {
        const started = performance.now();
        performance.mark('key-start');
        requestAnimationFrame(() => {
          const channel = new MessageChannel();
          channel.port1.onmessage = () => {
            performance.mark('key-end');
            window.__keyTimes.push(performance.now() - started);
          };
          channel.port2.postMessage(null);
        });
      },
      { capture: true },
    );
  });

  const typeKeys = async (count) => {
    for (let key = 0; key < count; key += 1) {
      const before = await page.evaluate(() => window.__keyTimes.length);
      await page.keyboard.press(WORDS[key % WORDS.length][0]);
      await page.waitForFunction((n) => window.__keyTimes.length > n, before);
    }
  };
  await typeKeys(WARM_UP);
  await page.evaluate(() => (window.__keyTimes.length = 0));
  const { events } = await traced(page, () => typeKeys(KEYS));
  const cpu = cpuBetweenMarks(events, 'key-start', 'key-end');
  const times = await page.evaluate(() => window.__keyTimes);
  const typed = await box.inputValue();
  if (!typed.endsWith(Array.from({ length: KEYS }, (_, key) => WORDS[key % WORDS.length][0]).join('').slice(-10))) {
    throw new Error('O texto digitado não chegou ao bloco.');
  }
  console.log(`Tecla no editor de letra (${BLOCKS} blocos, bloco ${TYPED_BLOCK}, ${KEYS} teclas)`);
  console.log(`  keydown → próximo quadro (parede): p95 ${ms(percentile(times, 95))}, mediana ${ms(percentile(times, 50))}, máx ${ms(Math.max(...times))}`);
  if (cpu.length) console.log(`  CPU do fio principal: p95 ${ms(percentile(cpu, 95))}, mediana ${ms(percentile(cpu, 50))}, máx ${ms(Math.max(...cpu))}`);
} finally {
  await close();
}
