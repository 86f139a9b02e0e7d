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
import { existsSync } from 'node:fs';
import { resolve } from 'node:path';
import { preview } from 'vite';
import { launchChromium, REPO_ROOT } from './lib/browser.mjs';
import { signUp, startServer } from './lib/hinovaServer.mjs';
import { cpuBetweenMarks, traced } from './lib/trace.mjs';

const BLOCKS = 60;
const WARM_UP = 20;
const KEYS = 200;
const TYPED_BLOCK = 30;
const LABELS = ['Verso 1', 'Pré-Refrão', 'Refrão', 'Ponte', 'Final'];

const WORDS = 'graça amor santo glória louvor senhor reino paz luz fiel justo eterno poder vida cruz'.split(' ');
const line = (n, k) => Array.from({ length: 4 + ((n + k) % 4) }, (_, w) => WORDS[(n * 3 + k * 5 + w) % WORDS.length]).join(' ');
const song = {
  id: 1_700_000_000_600,
  title: 'Canção de sessenta blocos',
  artist: 'Benchmark',
  slides: Array.from({ length: BLOCKS }, (_, n) => Array.from({ length: 2 + (n % 3) }, (_, k) => line(n, k)).join('\n')),
  slideGroups: Array.from({ length: BLOCKS }, (_, n) => (n % 4 === 0 ? LABELS[(n / 4) % LABELS.length] : null)),
  manualSlides: true,
};

const percentile = (values, p) => {
  const list = [...values].sort((a, b) => a - b);
  return list[Math.min(list.length - 1, Math.ceil((p / 100) * list.length) - 1)];
};
const ms = (value) => `${value.toFixed(1)} ms`;

if (!existsSync(resolve(REPO_ROOT, 'dist/index.html'))) throw new Error('dist/ ausente: rode "npm run build" antes.');
const server = await startServer();
const site = await preview({ root: REPO_ROOT, logLevel: 'silent', preview: { host: '127.0.0.1', port: 0, strictPort: false, open: false } });
const origin = `http://127.0.0.1:${site.httpServer.address().port}`;
const browser = await launchChromium();
try {
  const page = await browser.context.newPage();
  await page.goto(`${origin}/?backendUrl=${encodeURIComponent(server.url)}&backendAnonKey=${encodeURIComponent(server.anonKey)}`);
  await signUp(page, `bench.editor.${process.pid}@igreja.test`);
  await page.evaluate((item) => {
    const { library, live, songEditor } = window.__hinovaStore.getState().actions;
    const now = new Date().toISOString();
    const id = crypto.randomUUID();
    const theme = window.__hinovaStore.getState().state.library.theme;
    library.saveSchedule({ id, name: 'Benchmark', date: '2026-12-13', songs: [{ ...item, updatedAt: now }], theme, createdAt: now, updatedAt: now }, { create: true });
    live.openSchedule(id);
    songEditor.open(item.id);
  }, song);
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
  await browser.close();
  await site.close();
  await server.stop();
}
