#!/usr/bin/env node
// Benchmark of the live screen's centre panel with a 300-slide song, in the production bundle
// (dist/, served by Vite's preview server on loopback) at 1920 × 1080 in headless Chromium,
// signed in on a local hinova-server of its own:
//   1. select the song until its thumbnails are shown (filmstrip, then grid), 10 times each;
//   2. scroll the filmstrip and the grid from end to end: frame times (p95) and the longest
//      task seen by a PerformanceObserver of long tasks;
//   3. 200 thumbnail clicks, each timed from the click to the frame after the main preview shows
//      the clicked slide (p95).
// Wall times are taken inside the page; work of other programs on the same cores inflates them,
// so the main thread's CPU time of the same spans is also read from a Chromium trace, and the
// frame times of an idle page are given as the load's own share.
//   npm run build && node scripts/bench-slide-views.mjs
//   (HINOVA_SERVER_BIN points at another hinova-server than build/server/hinova-server)
import { ms, percentile } from './lib/figures.mjs';
import { lyricLine as line, openBenchSchedule } from './lib/hinovaServer.mjs';
import { cpuBetweenMarks, tasksBetweenMarks, traced } from './lib/trace.mjs';

const SLIDES = 300;
const SELECTIONS = 10;
const CLICKS = 200;
const SCROLL_STEP_PX = 80;

const longSong = {
  id: 1_700_000_000_300,
  title: 'Canção longa',
  artist: 'Benchmark',
  slides: Array.from({ length: SLIDES }, (_, n) => `${line(n, 0)}\n${line(n, 1)} ${n + 1}`),
  slideGroups: Array.from({ length: SLIDES }, (_, n) => (n % 6 === 0 ? ['Verso 1', 'Refrão', 'Ponte'][(n / 6) % 3] : null)),
  manualSlides: true,
};
const shortSong = { id: 1_700_000_000_301, title: 'Curta', artist: 'Benchmark', slides: ['Santo'] };

const { page, close } = await openBenchSchedule(`bench.${process.pid}@igreja.test`, [shortSong, longSong]);
try {
  await page.evaluate(() => {
    window.__benchTasks = [];
    new PerformanceObserver((list) => window.__benchTasks.push(...list.getEntries().map((entry) => entry.duration))).observe({ type: 'longtask' });
  });

  // Selects the short song, then the long one, and waits for the frame after its first thumbnail
  // shows fitted text.
  const timeSelection = (testId) => page.evaluate(async ({ testId, shortId, longId, rounds }) => {
    const live = window.__hinovaStore.getState().actions.live;
    const frame = () => new Promise((done) => requestAnimationFrame(() => setTimeout(done)));
    const shown = () => {
      const text = document.querySelector(`[data-testid=${testId}] [data-slide-text]`);
      return text !== null && text.textContent.includes(' 1') && getComputedStyle(text).visibility !== 'hidden';
    };
    const times = [];
    for (let round = 0; round < rounds; round += 1) {
      live.selectItem(shortId);
      while (document.querySelector(`[data-testid=${testId}]`)?.textContent.includes(' 1')) await frame();
      await frame();
      const started = performance.now();
      performance.mark('select-start');
      live.selectItem(longId);
      while (!shown()) await new Promise((done) => requestAnimationFrame(done));
      await frame();
      performance.mark('select-end');
      times.push(performance.now() - started);
    }
    return times;
  }, { testId, shortId: shortSong.id, longId: longSong.id, rounds: SELECTIONS });

  // Scrolls an element from one end to the other, one step per frame.
  const timeScroll = (selector, axis) => page.evaluate(async ({ selector, axis, step }) => {
    const element = document.querySelector(selector);
    const key = axis === 'x' ? 'scrollLeft' : 'scrollTop';
    const end = axis === 'x' ? element.scrollWidth - element.clientWidth : element.scrollHeight - element.clientHeight;
    element[key] = 0;
    await new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)));
    window.__benchTasks.length = 0;
    performance.mark('scroll-start');
    const frames = [];
    let last = performance.now();
    while (element[key] < end - 1) {
      element[key] += step;
      await new Promise((done) => requestAnimationFrame(done));
      const now = performance.now();
      frames.push(now - last);
      last = now;
    }
    await new Promise((done) => setTimeout(done, 100));
    performance.mark('scroll-end');
    return { frames, tasks: [...window.__benchTasks], distance: end };
  }, { selector, axis, step: SCROLL_STEP_PX });

  const cpuFigures = (list) => (list.length ? `p95 ${ms(percentile(list, 95))}, mediana ${ms(percentile(list, 50))}, máx ${ms(Math.max(...list))}` : 'sem dados de rastreio');

  async function reportSelection(name, testId) {
    const { result, events } = await traced(page, () => timeSelection(testId));
    console.log(`${name} (${SELECTIONS}×)`);
    console.log(`  parede: mediana ${ms(percentile(result, 50))}, máx ${ms(Math.max(...result))}`);
    console.log(`  CPU do fio principal: ${cpuFigures(cpuBetweenMarks(events, 'select-start', 'select-end'))}`);
  }

  async function reportScroll(name, selector, axis) {
    const { result: { frames, tasks, distance }, events } = await traced(page, () => timeScroll(selector, axis));
    const cpu = tasksBetweenMarks(events, 'scroll-start', 'scroll-end');
    console.log(`${name}: ${frames.length} quadros em ${distance} px`);
    console.log(`  quadros (parede): p95 ${ms(percentile(frames, 95))}, mediana ${ms(percentile(frames, 50))}; `
      + `tarefas longas ${tasks.length}, a maior ${tasks.length ? ms(Math.max(...tasks)) : '—'}`);
    console.log(`  tarefas do fio principal (CPU): ${cpuFigures(cpu)}, acima de 50 ms: ${cpu.filter((t) => t > 50).length}`);
  }

  // The same frame measure on a page doing nothing: what the machine's load alone costs.
  const idle = await page.evaluate(async (count) => {
    const frames = [];
    let last = performance.now();
    for (let n = 0; n < count; n += 1) {
      await new Promise((done) => requestAnimationFrame(done));
      const now = performance.now();
      frames.push(now - last);
      last = now;
    }
    return frames;
  }, 300);
  console.log(`quadros ociosos (referência da carga): p95 ${ms(percentile(idle, 95))}, mediana ${ms(percentile(idle, 50))}`);

  await reportSelection('selecionar até as miniaturas (filmstrip)', 'filmstrip');
  await reportScroll('rolar o filmstrip de ponta a ponta', '[data-testid=filmstrip]', 'x');

  // 200 clicks on thumbnails in view, each on another slide than the current one.
  const { result: clicks, events: clickEvents } = await traced(page, () => page.evaluate(async (count) => {
    const frame = () => new Promise((done) => requestAnimationFrame(() => setTimeout(done)));
    const preview = document.querySelector('[data-testid=main-preview]');
    const strip = document.querySelector('[data-testid=filmstrip]').getBoundingClientRect();
    const times = [];
    for (let n = 0; n < count; n += 1) {
      const visible = [...document.querySelectorAll('[data-testid=filmstrip-slide]')].filter((thumb) => {
        const box = thumb.getBoundingClientRect();
        return box.left >= strip.left && box.right <= strip.right && thumb.getAttribute('aria-current') !== 'true';
      });
      const target = visible[(n * 7) % visible.length];
      const wanted = target.querySelector('[data-slide-text]').textContent;
      const started = performance.now();
      performance.mark('click-start');
      target.click();
      // React renders a click's update in a microtask queued by the click: let it run first.
      await Promise.resolve();
      while (!preview.querySelector('[data-slide-text]')?.textContent.includes(wanted)) await new Promise((done) => requestAnimationFrame(done));
      await frame();
      performance.mark('click-end');
      times.push(performance.now() - started);
      // Long enough for the strip's glide to the new slide to end: each click starts from a still strip.
      await new Promise((done) => setTimeout(done, 400));
    }
    return times;
  }, CLICKS));
  console.log(`clique na miniatura até a prévia pintada (${CLICKS}×)`);
  console.log(`  parede: p95 ${ms(percentile(clicks, 95))}, mediana ${ms(percentile(clicks, 50))}, máx ${ms(Math.max(...clicks))}`);
  console.log(`  CPU do fio principal: ${cpuFigures(cpuBetweenMarks(clickEvents, 'click-start', 'click-end'))}`);

  await page.getByRole('button', { name: 'Visualização em Grade' }).click();
  await page.getByTestId('slide-grid').waitFor();
  await reportSelection('selecionar até as miniaturas (grade)', 'slide-grid');
  await reportScroll('rolar a grade de ponta a ponta', '[data-testid=slide-grid]', 'y');
  const { cores, load } = await import('node:os').then((os) => ({ cores: os.cpus().length, load: os.loadavg()[0] }));
  console.log(`máquina: ${cores} núcleos, carga média de 1 min ${load.toFixed(2)} (compartilhada)`);
} finally {
  await close();
}
