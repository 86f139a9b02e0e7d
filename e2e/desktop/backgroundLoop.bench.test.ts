// Benchmark, not a check: a 20 s 1080p30 background clip looping on two outputs for ten minutes
// (HINOVA_LOOP_MINUTES changes it) in the real program on three monitors. Run it with
// HINOVA_BENCH_LOOP=1 scripts/bench-media.sh; it is skipped otherwise. Every 30 s the program's
// memory (PSS of its process tree). Each output page watches its player on every frame and notes,
// at each loop, how long the picture stood still (the loop gap), and every second where it
// stands on the clock. At the end: memory growth from minute 1 to the last, dropped frames,
// loop gaps and the drift between the outputs.
import { execFileSync } from 'node:child_process';
import { copyFileSync, mkdirSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { afterAll, describe, expect, it } from 'vitest';
import { aheadOfClock, clockZero, fixed, OUTPUT_IDS, quantile, readVideo, songOnTwoOutputs, type Reading } from './backgroundVideoSupport';
import { startDesktopApp, type DesktopApp } from './harness';
import { inControl, readIn } from './outputsSupport';
import { programPss } from './processMemory';

const enabled = process.env.HINOVA_BENCH_LOOP === '1' && Number(process.env.HINOVA_MONITORS ?? 1) >= 3;
const MINUTES = Number(process.env.HINOVA_LOOP_MINUTES ?? 10);
const MEMORY_EVERY_MS = 30_000;

// In the output page: on every frame, the longest stand-still of the player's position from its
// last second to the first second of the next loop, in ms, pushed to window.__loopGaps once the
// next loop is a second in. The picture may stand still before the wrap (a player held on its
// last frame) or after it (a jump into the next loop reports its landing place at once and stands
// there until the player shows it). Every second it also notes the player's position and the
// shared time base in window.__positions, so the run needs the driver only at its ends (a long
// run of driver calls now and then hangs on one that never answers).
const WATCH_LOOPS = `
  const page = document.querySelector('[data-testid=projector]')?.dataset.outputId ?? null;
  if (page !== arguments[0] || window.__loopGaps) return page;
  window.__loopGaps = [];
  window.__positions = [];
  let last = -1, still = performance.now(), longest = 0, wrapped = false, noted = 0;
  const tick = () => {
    const video = document.querySelector('[data-background=theme] video:not([data-standby])');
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
      if (now - noted >= 1000 && !video.seeking) {
        noted = now;
        window.__positions.push({ now: performance.timeOrigin + now, position, length: video.duration });
      }
    }
    requestAnimationFrame(tick);
  };
  requestAnimationFrame(tick);
  return page;`;

const READ_WATCH = `
  const page = document.querySelector('[data-testid=projector]')?.dataset.outputId ?? null;
  return { page, gaps: window.__loopGaps ?? [], positions: window.__positions ?? [] };`;

/**
 * Runs `script` in output `output`'s page until that page answers (WebKit's driver now and then
 * runs a script in another of the program's windows than the one switched to).
 */
async function inOutput<T extends { page?: string | null } | string | null>(app: DesktopApp, handles: string[], output: number, script: string): Promise<T> {
  for (let attempt = 0; attempt < 10; attempt += 1) {
    const answer = await readIn<T>(app.driver, handles[output], script, OUTPUT_IDS[output]);
    if ((typeof answer === 'object' && answer !== null ? answer.page : answer) === OUTPUT_IDS[output]) return answer;
  }
  throw new Error(`a página da saída ${OUTPUT_IDS[output]} não responde`);
}

/** A reading of the page's own, placed on the clock. */
interface Noted {
  now: number;
  position: number;
  length: number;
}

/** Each of `a`'s readings with `b`'s nearest in time (within half a second): the outputs' distance then. */
function apartInTime(a: Noted[], b: Noted[], zeroAt: number): number[] {
  const distances: number[] = [];
  for (const reading of a) {
    const nearest = b.reduce<Noted | null>((best, other) => (!best || Math.abs(other.now - reading.now) < Math.abs(best.now - reading.now) ? other : best), null);
    if (nearest && Math.abs(nearest.now - reading.now) <= 500) {
      distances.push(Math.abs(aheadOfClock(reading as Reading, zeroAt) - aheadOfClock(nearest as Reading, zeroAt)));
    }
  }
  return distances.sort((x, y) => x - y);
}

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
    for (const output of handles.keys()) await inOutput<string | null>(app, handles, output, WATCH_LOOPS);

    const started = Date.now();
    const memory: Array<{ minute: number; mib: number }> = [];
    while (Date.now() - started < MINUTES * 60_000) {
      const sample = { minute: (Date.now() - started) / 60_000, mib: programPss(app.home) };
      memory.push(sample);
      console.log(`PSS ${sample.minute.toFixed(1)} min: ${sample.mib.toFixed(0)} MiB`);
      await sleep(Math.min(MEMORY_EVERY_MS, started + MINUTES * 60_000 - Date.now()));
    }
    memory.push({ minute: MINUTES, mib: programPss(app.home) });

    const atMinute = (minute: number) => memory.reduce((best, m) => (Math.abs(m.minute - minute) < Math.abs(best.minute - minute) ? m : best)).mib;
    const lines = [`${MINUTES} min, clipe de 20 s 1080p30 em 2 saídas`];
    lines.push(`PSS (MiB) a cada 30 s: ${memory.map((m) => m.mib.toFixed(0)).join(', ')}`);
    lines.push(`crescimento do minuto 1 ao ${MINUTES}: ${(atMinute(MINUTES) - atMinute(1)).toFixed(1)} MiB`);
    const noted: Noted[][] = [];
    for (const output of handles.keys()) {
      const watched = await inOutput<{ page: string | null; gaps: number[]; positions: Noted[] }>(app, handles, output, READ_WATCH);
      const gaps = watched.gaps.sort((x, y) => x - y);
      noted.push(watched.positions);
      const last = await readVideo(app.driver, handles, output);
      const offClock = noted[output].map((reading) => Math.abs(aheadOfClock(reading as Reading, zeroAt))).sort((x, y) => x - y);
      lines.push(
        `saída ${output + 1}: quadros perdidos ${last.dropped} de ${last.shown}; ${gaps.length} voltas, ` +
        `pausa na volta p50 ${quantile(gaps, 0.5)?.toFixed(0)} ms, p95 ${quantile(gaps, 0.95)?.toFixed(0)} ms, máx. ${gaps.at(-1)?.toFixed(0)} ms; ` +
        `distância ao relógio (s) p50 ${fixed(quantile(offClock, 0.5))}, p95 ${fixed(quantile(offClock, 0.95))}`,
      );
    }
    const drift = apartInTime(noted[0], noted[1], zeroAt);
    lines.push(`distância entre as saídas (s), ${drift.length} pares: p50 ${fixed(quantile(drift, 0.5))}, p95 ${fixed(quantile(drift, 0.95))}, máx. ${fixed(drift.at(-1)!)}`);
    console.log(lines.join('\n'));
    expect(memory.length).toBeGreaterThan(1);
  }, (MINUTES + 15) * 60_000);
});
