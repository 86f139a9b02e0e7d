#!/usr/bin/env node
// Benchmark of dragging a layer in "Layouts de Saída", in the production bundle (dist/, served by
// Vite's preview server on loopback) in headless Chromium, signed in on a hinova-server of its own.
// The window is sized so that the canvas is at least 1920 × 1080; the layout holds 10 layers (the
// slide with "Letra longa", two auto-fit texts, a clock, five shapes and an image) and one text
// layer is dragged through 300 pointer steps, one step per frame. Reported: the time between
// animation frames during the drag (median, p95), the longest task seen by a PerformanceObserver
// of long tasks, and the frame times of the idle editor as the machine's own share.
//   npm run build && node scripts/bench-layout-drag.mjs
//   (HINOVA_SERVER_BIN points at another hinova-server than build/server/hinova-server)
import { ms, percentile, timeFigures } from './lib/figures.mjs';
import { openBenchSchedule } from './lib/hinovaServer.mjs';

const STEPS = 300;
const TARGET_P95_MS = 16.7;
const VIEWPORT = { width: 2600, height: 1500 };

const shape = (n) => ({
  id: `forma-${n}`, name: `Forma ${n}`, type: 'shape', shape: n % 2 ? 'circle' : 'rect', fill: '#ffffff22', borderColor: '#0066cc', borderWidth: 4,
  x: 5 + n * 12, y: 5, width: 10, height: 10, zIndex: 2 + n,
});
const text = (id, y, fontSize) => ({
  id, name: id, type: 'text', text: '{{texto}}', autoFit: true, x: 10, y, width: 80, height: 20, zIndex: 10,
  style: { fontFamily: 'SUSE', fontWeight: 'Bold', fontSize, color: '#ffffff', textAlign: 'center', lineHeight: 120, strokeColor: '#000000', strokeWidth: 4 },
});
const benchLayout = {
  id: 'layout-bench', name: 'Benchmark', isBuiltIn: false, background: { source: 'theme' },
  layers: [
    { id: 'conteudo', name: 'Conteúdo', type: 'slide', x: 0, y: 0, width: 100, height: 100, zIndex: 1, showReference: true },
    text('texto-a', 40, 96),
    text('texto-b', 65, 72),
    { id: 'relogio', name: 'Relógio', type: 'clock', format: 'both', x: 70, y: 88, width: 28, height: 8, zIndex: 11, style: { fontFamily: 'Geist Mono', fontSize: 40 } },
    ...[0, 1, 2, 3, 4].map(shape),
    { id: 'imagem', name: 'Imagem', type: 'image', url: '/icon-512x512.png', objectFit: 'contain', x: 85, y: 20, width: 10, height: 15, zIndex: 12 },
  ],
};

const song = { id: 1_700_000_000_400, title: 'Grande é o Senhor', artist: 'Benchmark', slides: ['Santo'] };
const { page, close } = await openBenchSchedule(`bench.${process.pid}@igreja.test`, [song]);
try {
  await page.setViewportSize(VIEWPORT);
  // The layout goes in as another window would put it: local storage, then the storage event.
  await page.evaluate((layout) => {
    localStorage.setItem('hinovapro_output_layouts', JSON.stringify({ layouts: [layout], assignments: { main: layout.id } }));
    window.dispatchEvent(new StorageEvent('storage', { key: 'hinovapro_output_layouts' }));
    window.__hinovaStore.getState().actions.layoutEditor.open();
  }, benchLayout);
  const editor = page.getByRole('dialog', { name: 'Layouts de Saída' });
  await editor.getByLabel('Testar com').selectOption('longa');
  const canvas = await page.getByTestId('layout-canvas').boundingBox();
  if (!canvas || canvas.width < 1920 || canvas.height < 1080) throw new Error(`canvas pequeno demais: ${JSON.stringify(canvas)}`);
  await page.waitForTimeout(1000);

  const frameTimes = (label) => page.evaluate((label) => {
    window.__benchFrames = [];
    window.__benchTasks = [];
    window.__benchLabel = label;
    const observer = new PerformanceObserver((list) => window.__benchTasks.push(...list.getEntries().map((entry) => entry.duration)));
    observer.observe({ type: 'longtask' });
    let last = performance.now();
    const tick = (now) => {
      window.__benchFrames.push(now - last);
      last = now;
      if (window.__benchLabel === label) requestAnimationFrame(tick);
      else observer.disconnect();
    };
    requestAnimationFrame(tick);
  }, label);
  const stopFrames = () => page.evaluate(() => {
    window.__benchLabel = null;
    return { frames: window.__benchFrames.slice(1), tasks: window.__benchTasks };
  });

  await frameTimes('idle');
  await page.waitForTimeout(2000);
  const idle = await stopFrames();

  const frame = await page.locator('[data-frame-id="texto-b"]').boundingBox();
  const start = { x: frame.x + frame.width / 2, y: frame.y + frame.height / 2 };
  await page.mouse.move(start.x, start.y);
  await page.mouse.down();
  await frameTimes('drag');
  const started = Date.now();
  for (let step = 1; step <= STEPS; step += 1) {
    const angle = (step / STEPS) * Math.PI * 2;
    await page.mouse.move(start.x + Math.sin(angle) * 400, start.y - Math.abs(Math.sin(angle / 2)) * 300);
    await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => done())));
  }
  const wall = Date.now() - started;
  const drag = await stopFrames();
  await page.mouse.up();
  const moved = await page.evaluate(() => JSON.parse(localStorage.getItem('hinovapro_output_layouts')).layouts[0].layers.find((l) => l.id === 'texto-b').y);

  const p95 = percentile(drag.frames, 95);
  console.log(`canvas: ${Math.round(canvas.width)} × ${Math.round(canvas.height)} px, 10 camadas, amostra "Letra longa", ${STEPS} passos em ${wall} ms`);
  console.log(`quadros ociosos: ${timeFigures(idle.frames)}`);
  console.log(`quadros arrastando: ${timeFigures(drag.frames)} (${drag.frames.length} quadros)`);
  console.log(`tarefa mais longa arrastando: ${drag.tasks.length ? ms(Math.max(...drag.tasks)) : 'nenhuma acima de 50 ms'}`);
  console.log(`alvo p95 ≤ ${TARGET_P95_MS} ms: ${p95 <= TARGET_P95_MS ? 'atingido' : 'não atingido'}`);
  // The drag stays in the working copy: nothing reaches the store before "Salvar layout".
  if (moved !== 65) throw new Error(`o arraste chegou ao layout salvo (y ${moved})`);
} finally {
  await close();
}
