// Benchmark, not a check: a 20 s 1080p30 background clip looping on two outputs for ten minutes
// (HINOVA_LOOP_MINUTES changes it) in the real program on three monitors. Run it with
// HINOVA_BENCH_LOOP=1 scripts/bench-media.sh; it is skipped otherwise. Every 30 s the program's
// memory (PSS of its process tree); every 5 s both outputs' distance from the clock. Each output
// page watches its player on every frame and notes, at each loop, how long the picture stood
// still (the loop gap). At the end: memory growth from minute 1 to the last, dropped frames,
// loop gaps and the drift between the outputs.
import { execFileSync } from 'node:child_process';
import { copyFileSync, mkdirSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { afterAll, describe, expect, it } from 'vitest';
import { aheadOfClock, clockZero, fixed, quantile, readVideo, songOnTwoOutputs } from './backgroundVideoSupport';
import { startDesktopApp, type DesktopApp } from './harness';
import { inControl, readIn } from './outputsSupport';
import { programPss } from './processMemory';

const enabled = process.env.HINOVA_BENCH_LOOP === '1' && Number(process.env.HINOVA_MONITORS ?? 1) >= 3;
const MINUTES = Number(process.env.HINOVA_LOOP_MINUTES ?? 10);
const MEMORY_EVERY_MS = 30_000;
const DRIFT_EVERY_MS = 5_000;

// In the output page: on every frame, the longest stand-still of the player's position from its
// last second to the first second of the next loop, in ms, pushed to window.__loopGaps once the
// next loop is a second in. The picture may stand still before the wrap (a player held on its
// last frame) or after it (a jump into the next loop reports its landing place at once and stands
// there until the player shows it).
const WATCH_LOOPS = `
  window.__loopGaps = [];
  let last = -1, still = performance.now(), longest = 0, wrapped = false;
  const tick = () => {
    const video = document.querySelector('[data-background=theme] video');
    const now = performance.now();
    if (video) {
      const position = video.currentTime;
      if (position !== last) { longest = Math.max(longest, now - still); still = now; }
      if (position < last - 1) wrapped = true;
      if (position > 1 && position < video.duration - 1) {
        if (wrapped) window.__loopGaps.push(longest);
        wrapped = false;
        longest = 0;
      }
      last = position;
    }
    requestAnimationFrame(tick);
  };
  requestAnimationFrame(tick);
  return true;`;

const sleep = (ms: number) => new Promise((r) => setTimeout(r, ms));

describe.skipIf(!enabled)('a background clip looping on two outputs', () => {
  let app: DesktopApp;
  afterAll(async () => {
    await app?.stop();
  });

  it(`loops for ${MINUTES} min`, async () => {
    // Encoded before the program starts, so a loaded machine's encoding holds up nothing it measures.
    const made = join(mkdtempSync(join(tmpdir(), 'hinova-loop-')), 'fundo.mp4');
    execFileSync('ffmpeg', ['-loglevel', 'error', '-y', '-f', 'lavfi', '-i', 'testsrc2=size=1920x1080:rate=30:duration=20',
      '-c:v', 'libx264', '-preset', 'ultrafast', '-pix_fmt', 'yuv420p', '-movflags', '+faststart', made]);
    app = await startDesktopApp();
    const folder = join(app.documents, 'HinovaPro', 'midia', 'videos');
    mkdirSync(folder, { recursive: true });
    const clip = join(folder, 'fundo.mp4');
    copyFileSync(made, clip);
    rmSync(dirname(made), { recursive: true, force: true });
    const handles = await songOnTwoOutputs(app, 'louvor');
    await inControl(app.driver, `
      const { state, actions } = window.__hinovaStore.getState();
      const song = state.library.workingItems.find((item) => item.title === 'Santo');
      actions.live.updateItem({ ...song, theme: { ...(song.theme ?? {}), backgroundImage: args[0], shaderId: null } });
      actions.live.goToSlide(song.id, 0);
      return true;`, clip);
    const zeroAt = await clockZero(app.driver);
    for (const handle of handles) await readIn(app.driver, handle, WATCH_LOOPS);

    const started = Date.now();
    const memory: Array<{ minute: number; mib: number }> = [];
    const drift: number[] = [];
    const offClock: number[] = [];
    let nextMemory = started;
    while (Date.now() - started < MINUTES * 60_000) {
      if (Date.now() >= nextMemory) {
        memory.push({ minute: (Date.now() - started) / 60_000, mib: programPss(app.home) });
        nextMemory += MEMORY_EVERY_MS;
      }
      const [a, b] = [await readVideo(app.driver, handles, 0), await readVideo(app.driver, handles, 1)];
      if (!a.missing && !b.missing) {
        drift.push(Math.abs(aheadOfClock(a, zeroAt) - aheadOfClock(b, zeroAt)));
        offClock.push(Math.abs(aheadOfClock(a, zeroAt)), Math.abs(aheadOfClock(b, zeroAt)));
      }
      await sleep(DRIFT_EVERY_MS);
    }
    memory.push({ minute: MINUTES, mib: programPss(app.home) });

    const atMinute = (minute: number) => memory.reduce((best, m) => (Math.abs(m.minute - minute) < Math.abs(best.minute - minute) ? m : best)).mib;
    const lines = [`${MINUTES} min, clipe de 20 s 1080p30 em 2 saídas`];
    lines.push(`PSS (MiB) a cada 30 s: ${memory.map((m) => m.mib.toFixed(0)).join(', ')}`);
    lines.push(`crescimento do minuto 1 ao ${MINUTES}: ${(atMinute(MINUTES) - atMinute(1)).toFixed(1)} MiB`);
    for (const [output, handle] of handles.entries()) {
      const gaps = (await readIn<number[]>(app.driver, handle, 'return window.__loopGaps')).sort((x, y) => x - y);
      const last = await readVideo(app.driver, handles, output);
      lines.push(
        `saída ${output + 1}: quadros perdidos ${last.dropped} de ${last.shown}; ${gaps.length} voltas, ` +
        `pausa na volta p50 ${quantile(gaps, 0.5)?.toFixed(0)} ms, máx. ${gaps.at(-1)?.toFixed(0)} ms`,
      );
    }
    drift.sort((x, y) => x - y);
    lines.push(`distância entre as saídas (s), ${drift.length} leituras: p50 ${fixed(quantile(drift, 0.5))}, p95 ${fixed(quantile(drift, 0.95))}, máx. ${fixed(drift.at(-1)!)}`);
    offClock.sort((x, y) => x - y);
    lines.push(`distância ao relógio (s): p50 ${fixed(quantile(offClock, 0.5))}, p95 ${fixed(quantile(offClock, 0.95))}, máx. ${fixed(offClock.at(-1)!)}`);
    console.log(lines.join('\n'));
    expect(memory.length).toBeGreaterThan(1);
  }, (MINUTES + 15) * 60_000);
});
