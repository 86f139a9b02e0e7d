#!/usr/bin/env node
// Benchmark of one slide change on the audience layout at 1920 × 1080 in headless Chromium:
// 500 changes between auto-fitted 4-line slides, each timed from the change to the end of the
// style and layout it causes (script + style + layout, before the next frame is painted), and
// the number of text layouts each fit made. Reports median, p95 and layouts per fit. Then the
// first draw of a long slide: 100 new surfaces, each made with a different 20-line slide that
// must shrink already on it, timed the same way (the old surface is removed before the clock
// starts, but inside the task whose CPU time is read).
// Wall time is inflated whenever other work shares the cores, so the main thread's CPU time of
// the task that made each change is also read from a Chromium trace (thread duration of the
// enclosing task) and reported beside it.
// Beside each whole change, the time inside the fit (box and word measures and trial layouts,
// the figure fitting is judged by), and the part of it after the fit's first layout: that layout
// lays out the new slide, which a change needs with or without a fit (compare font 48, which fits
// at once), so the rest is what fitting adds.
// The harness page is built in production mode and served on loopback (previewHarness), isolated
// so that its clock reads microseconds rather than tenths of a millisecond.
//   node scripts/bench-slide-change.mjs [fontSize ...]     (default: 48, which fits at once, and
//   160, which makes every slide shrink)
import { launchChromium, previewHarness } from './lib/browser.mjs';
import { tasksOfMarks, traced } from './lib/trace.mjs';

const CHANGES = 500;
const FIRST_DRAWS = 100;
const LONG_SLIDE_LINES = 20;
const sizes = process.argv.slice(2).map(Number).filter((n) => n > 0);
const fontSizes = sizes.length > 0 ? sizes : [48, 160];

const WORDS = 'graça amor santo glória louvor senhor reino paz luz fiel justo eterno poder vida cruz'.split(' ');
function slide(n, lineCount = 4) {
  const lines = [];
  for (let line = 0; line < lineCount; line += 1) {
    const count = 3 + ((n * 7 + line * 3) % 6);
    lines.push(Array.from({ length: count }, (_, w) => WORDS[(n + line * 5 + w * 3) % WORDS.length]).join(' '));
  }
  return `${lines.join('\n')} ${n}`;
}

async function tracedDraws(page, run) {
  const { result, events } = await traced(page, run);
  return { result, cpu: tasksOfMarks(events, 'timed-draw').map((task) => task.tdur / 1000) };
}

const percentile = (sorted, p) => sorted[Math.min(sorted.length - 1, Math.ceil((p / 100) * sorted.length) - 1)];

const HARNESS = 'e2e/browser/renderer/harness.html';
const server = await previewHarness(HARNESS, { isolated: true });
const browser = await launchChromium();
try {
  const page = await browser.context.newPage();
  await page.goto(`${server.origin}/${HARNESS}`);
  await page.waitForFunction(() => 'renderHarness' in window, undefined, { timeout: 60_000 });
  const figures = (list) =>
    `mediana ${percentile(list, 50).toFixed(2)} ms, p95 ${percentile(list, 95).toFixed(2)} ms, máx ${list.at(-1).toFixed(2)} ms`;
  // Draws every spec in turn with the harness's timing call, one frame apart.
  const timeDraws = (timing, specs) => tracedDraws(page, () => page.evaluate(async ({ timing, specs }) => {
    window.renderHarness.takeFitLayouts();
    window.renderHarness.takeFitTime();
    const times = [];
    const fits = [];
    const beyondFirstLayout = [];
    const factors = new Set();
    for (const next of specs) {
      // The first task of each draw is found in the trace by this mark.
      performance.mark('timed-draw');
      times.push(window.renderHarness[timing](next));
      const fit = window.renderHarness.takeFitTime();
      fits.push(fit.total);
      beyondFirstLayout.push(fit.beyondFirstLayout);
      factors.add(document.querySelector('[data-slide-text]')?.style.fontSize);
      await window.renderHarness.nextFrame();
    }
    return { times, fits, beyondFirstLayout, layouts: window.renderHarness.takeFitLayouts(), distinctSizes: factors.size };
  }, { timing, specs }));
  const report = (title, count, { result, cpu }) => {
    const sorted = (list) => [...list].sort((a, b) => a - b);
    const thread = sorted(cpu);
    console.log(`${title}: ${count} desenhos, ${(result.layouts / count).toFixed(2)} layouts por ajuste, ${result.distinctSizes} tamanhos distintos`);
    console.log(`  tempo de parede:        ${figures(sorted(result.times))}`);
    console.log(`  CPU da tarefa (${thread.length}): ${thread.length ? figures(thread) : 'sem dados de rastreio'}`);
    console.log(`  dentro do ajuste:       ${figures(sorted(result.fits))}`);
    console.log(`    além do 1º layout:    ${figures(sorted(result.beyondFirstLayout))}`);
  };
  const spec = (content, fontSize) => ({
    layoutId: 'builtin-auditorio', width: 1920, height: 1080, mode: 'preview',
    theme: { fontSize }, data: { content, title: 'Benchmark', artist: 'HinovaPro', totalSlides: CHANGES, slideIndex: 0 },
  });

  const slides = Array.from({ length: CHANGES + 1 }, (_, n) => slide(n));
  for (const fontSize of fontSizes) {
    await page.evaluate((first) => window.renderHarness.show(first), spec(slides[0], fontSize));
    report(`fonte ${fontSize}, troca de slide`, CHANGES, await timeDraws('timeChange', slides.slice(1).map((text) => spec(text, fontSize))));
  }
  const longSlides = Array.from({ length: FIRST_DRAWS }, (_, n) => spec(slide(n, LONG_SLIDE_LINES), 48));
  report(`fonte 48, primeiro desenho de um slide de ${LONG_SLIDE_LINES} linhas`, FIRST_DRAWS, await timeDraws('timeFirstDraw', longSlides));
} finally {
  await browser.close();
  await server.close();
}
