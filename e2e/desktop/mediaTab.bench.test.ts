// Benchmark, not a check: the media tab over a library of 500 files (450 pictures, 50 clips) in
// the real program. Run it with scripts/bench-media.sh; it is skipped otherwise. Each of 10 cold
// opens reloads the control page (the listing cache is per page), opens the schedule, and times
// the change to the "Mídia" tab until the frame after the grid shows its first cards, then until
// every card in view has its thumbnail or poster frame. Last, the grid is scrolled end to end
// and the frame times are read. The CPU time of all the program's processes over each open is
// printed too: a figure that a loaded machine disturbs far less than the times.
import { execFileSync } from 'node:child_process';
import { copyFileSync, mkdirSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, describe, expect, it } from 'vitest';
import { hostPid, percentile, treeCpuMs } from './benchFigures';
import { startDesktopApp, type DesktopApp } from './harness';
import { libraryLoaded, registerOperator, seedSchedule, waitForStartup } from './operator';
import { inControl } from './outputsSupport';

const enabled = process.env.HINOVA_BENCH === '1';
const PICTURES = 450;
const CLIPS = 50;
const OPENS = 10;

/** One real picture and one real clip, copied under many names into the media root. */
function fillLibrary(documents: string) {
  const samples = mkdtempSync(join(tmpdir(), 'hinova-media-'));
  const picture = join(samples, 'aviso.jpg');
  const clip = join(samples, 'clipe.mp4');
  const ffmpeg = (...args: string[]) => execFileSync('ffmpeg', ['-loglevel', 'error', '-y', ...args]);
  ffmpeg('-f', 'lavfi', '-i', 'testsrc2=size=1280x720', '-frames:v', '1', picture);
  ffmpeg('-f', 'lavfi', '-i', 'testsrc2=size=640x360:rate=30', '-t', '3', '-c:v', 'libx264', '-pix_fmt', 'yuv420p', clip);
  const root = join(documents, 'HinovaPro', 'midia');
  mkdirSync(root, { recursive: true });
  for (let i = 1; i <= PICTURES; i += 1) copyFileSync(picture, join(root, `Aviso ${i}.jpg`));
  for (let i = 1; i <= CLIPS; i += 1) copyFileSync(clip, join(root, `Clipe ${i}.mp4`));
  rmSync(samples, { recursive: true, force: true });
}

describe.skipIf(!enabled)('media tab with 500 files', () => {
  let app: DesktopApp;
  afterAll(async () => {
    await app?.stop();
  });

  it('opens cold, paints the grid, fills its thumbnails and scrolls', async () => {
    app = await startDesktopApp();
    fillLibrary(app.documents);
    await registerOperator(app.driver, 'midia');
    const scheduleId = await seedSchedule(app.driver, 'Avisos', []);

    const painted: number[] = [];
    const thumbnails: number[] = [];
    const stages: string[] = [];
    const cpu: number[] = [];
    const host = hostPid(app.home);
    for (let round = 0; round < OPENS; round += 1) {
      await app.driver.navigate().refresh();
      await waitForStartup(app.driver);
      await libraryLoaded(app.driver);
      await inControl(app.driver, `
        window.__hinovaStore.getState().actions.live.openSchedule(arguments[0]);
        const frame = () => new Promise((done) => requestAnimationFrame(() => setTimeout(done)));
        while (!document.querySelector('[data-testid=live-screen]')) await frame();
        await frame();
        return true;
      `, scheduleId);
      const cpuBefore = treeCpuMs(host);
      const paint = await inControl<{ painted: number; stages: Array<number | null> } | { error: string }>(app.driver, `
        const { live } = window.__hinovaStore.getState().actions;
        const frame = () => new Promise((done) => requestAnimationFrame(() => setTimeout(done)));
        // Where the time goes: when the browser, the grid (the listing shown) and the first card
        // entered the DOM, read right after each commit.
        // A list, not an object: the driver does not keep an object's key order.
        const stages = [null, null, null];
        const seen = () => {
          const now = performance.now() - window.__benchStarted;
          ['media-browser', 'media-grid', 'media-file-card'].forEach((id, stage) => {
            if (stages[stage] === null && document.querySelector('[data-testid=' + id + ']')) stages[stage] = now;
          });
        };
        const watcher = new MutationObserver(seen);
        watcher.observe(document.body, { childList: true, subtree: true });
        window.__benchStarted = performance.now();
        // What a click on the tab does (the tab control switches on pointer down).
        live.changeTab('midia');
        const deadline = performance.now() + 20000;
        try {
          while (!document.querySelector('[data-testid=media-file-card]')) {
            if (performance.now() > deadline) throw new Error('grade sem cartões: ' + (document.querySelector('[data-testid=media-browser]')?.textContent ?? 'sem navegador de mídia'));
            await new Promise((done) => requestAnimationFrame(done));
          }
          await frame();
        } finally {
          watcher.disconnect();
        }
        return { painted: performance.now() - window.__benchStarted, stages };
      `);
      cpu.push(treeCpuMs(host) - cpuBefore);
      if ('error' in paint) throw new Error(paint.error);
      // Poster frames of a screenful of clips may take longer than one script may run: asked in turns.
      let filled: number | null = null;
      for (let turn = 0; turn < 6 && filled === null; turn += 1) {
        filled = await inControl<number | null>(app.driver, `
          const frame = () => new Promise((done) => requestAnimationFrame(() => setTimeout(done)));
          const ready = (card) => {
            const video = card.querySelector('video');
            return video ? video.getAttribute('poster')?.startsWith('data:') : card.querySelector('img')?.src.startsWith('data:');
          };
          const deadline = performance.now() + 20000;
          while (performance.now() < deadline) {
            if ([...document.querySelectorAll('[data-testid=media-file-card]')].every(ready)) return performance.now() - window.__benchStarted;
            await frame();
          }
          return null;
        `);
      }
      const times = { painted: paint.painted, thumbnails: filled ?? Number.NaN };
      stages.push(paint.stages.map((ms) => ms?.toFixed(0) ?? '?').join('/'));
      painted.push(times.painted);
      thumbnails.push(times.thumbnails);
    }

    const idle = (
      await inControl<string>(app.driver, `
        const deltas = [];
        let last = performance.now();
        while (deltas.length < 60) {
          await new Promise((done) => requestAnimationFrame(done));
          const now = performance.now();
          deltas.push((now - last).toFixed(2));
          last = now;
        }
        return deltas.join(',');
      `)
    ).split(',').map(Number);
    const ms = (value: number) => `${value.toFixed(0)} ms`;
    console.log(`Mídia → grade pintada, ${OPENS} aberturas a frio: p50 ${ms(percentile(painted, 50))}, p95 ${ms(percentile(painted, 95))} (${painted.map((v) => v.toFixed(0)).join(', ')})`);
    console.log(`  por abertura, navegador / grade / cartões no DOM (ms): ${stages.join(', ')}`);
    console.log(`  CPU do programa por abertura (todos os processos): p50 ${ms(percentile(cpu, 50))}, p95 ${ms(percentile(cpu, 95))} (${cpu.map((v) => v.toFixed(0)).join(', ')})`);
    console.log(`Página ociosa, intervalo entre quadros: p50 ${ms(percentile(idle, 50))}, p95 ${ms(percentile(idle, 95))} (a carga da máquina)`);
    console.log(`Mídia → miniaturas em vista prontas: p50 ${ms(percentile(thumbnails, 50))}, p95 ${ms(percentile(thumbnails, 95))}`);

    // Sent back as text: WebKit's driver failed to parse a long list of numbers.
    const scrolled = await inControl<string>(app.driver, `
      const grid = document.querySelector('[data-testid=media-grid]');
      const deltas = [];
      let last = performance.now();
      const deadline = performance.now() + 20000;
      while (grid.scrollTop + grid.clientHeight < grid.scrollHeight - 1 && performance.now() < deadline) {
        grid.scrollTop += 120;
        await new Promise((done) => requestAnimationFrame(done));
        const now = performance.now();
        deltas.push(now - last);
        last = now;
      }
      return deltas.map((delta) => delta.toFixed(2)).join(',');
    `);
    const frames = scrolled.split(',').map(Number);
    console.log(`Rolagem da grade (${frames.length} quadros): p50 ${ms(percentile(frames, 50))}, p95 ${ms(percentile(frames, 95))}, pior ${ms(Math.max(...frames))}`);
    expect(painted).toHaveLength(OPENS);
  }, 600_000);
});
