// Benchmark, not a check: how far apart the copies of one background video play in the span
// page, in the real program on two slices, how long a slide change takes to reach the span
// page's screen, and the program's memory meanwhile. Run it as
//   HINOVA_BENCH=1 flock /tmp/hinova-desktop.lock scripts/with-monitors.sh 3 \
//     npx vitest run --project desktop e2e/desktop/wideScreenVideo.bench.test.ts
// It is skipped otherwise. The span page reads every copy's currentTime in each animation frame
// for HINOVA_BENCH_SECONDS (60 by default); the drift of a frame is the spread of those times.
// After a seek and after a pause and play it also reports how long the copies take to be back
// within one frame (1/60 s) of each other. Then HINOVA_BENCH_CHANGES slide changes (100 by
// default), 200 ms apart, are timed from the control window's post to the first animation frame
// after the slide is in the span page, on the clock both windows share.
import { execFileSync } from 'node:child_process';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { afterAll, describe, expect, it } from 'vitest';
import { hostPid, percentile, treeMemory } from './benchFigures';
import { startDesktopApp, type DesktopApp } from './harness';
import { inControl, poll, readIn } from './outputsSupport';
import { onMonitors2And3, spanHandle } from './wideScreenSupport';

const enabled = process.env.HINOVA_BENCH === '1' && Number(process.env.HINOVA_MONITORS ?? 1) >= 3;
const SECONDS = Number(process.env.HINOVA_BENCH_SECONDS ?? 60);
const CHANGES = Number(process.env.HINOVA_BENCH_CHANGES ?? 100);
const setup = onMonitors2And3();

/** Spread (seconds) of the copies' clocks in every animation frame for `ms`; null frames had fewer than two copies. */
const SAMPLE = `
  const done = arguments[arguments.length - 1];
  const ms = arguments[0];
  const spreads = [];
  const end = performance.now() + ms;
  const tick = () => {
    const times = [...document.querySelectorAll('video:not([data-standby])')].filter((v) => !v.src.startsWith('data:')).map((v) => v.currentTime);
    spreads.push(times.length >= 2 ? Math.max(...times) - Math.min(...times) : null);
    if (performance.now() < end) requestAnimationFrame(tick);
    else done(spreads);
  };
  requestAnimationFrame(tick);`;

/** Milliseconds until the copies are within one frame again, after `action` ran in the control window. */
async function backInStep(app: DesktopApp, span: string, action: string): Promise<number> {
  await inControl(app.driver, action);
  const spreads = await sample(app, span, 3000);
  const frame = 1 / 60;
  // The first frame from which every later frame stays within one frame.
  let last = -1;
  spreads.forEach((spread, i) => {
    if (spread === null || spread >= frame) last = i;
  });
  return Math.round(((last + 1) / spreads.length) * 3000);
}

async function sample(app: DesktopApp, span: string, ms: number): Promise<Array<number | null>> {
  const current = await app.driver.getWindowHandle();
  await app.driver.switchTo().window(span);
  try {
    await app.driver.manage().setTimeouts({ script: ms + 30_000 });
    return (await app.driver.executeAsyncScript(SAMPLE, ms)) as Array<number | null>;
  } finally {
    await app.driver.switchTo().window(current);
  }
}

/** Milliseconds from each slide change's post to the span page's first frame showing it. */
async function slideChanges(app: DesktopApp, span: string, video: string): Promise<number[]> {
  await readIn(app.driver, span, 'window.__hinovaFrameLatency = []; return true');
  // The run outlasts a WebDriver script's time limit: it is started here and watched below.
  await inControl(app.driver, `
    const [count, video] = args;
    const outputs = window.__hinovaOutputs;
    const theme = { ...outputs.state().theme, backgroundImage: video, transitionType: 'none' };
    const slides = Array.from({ length: count }, (_, i) => 'Slide ' + i + '\\nGraça e paz a todos\\nSanto é o Senhor');
    window.__benchDone = false;
    (async () => {
      for (let i = 0; i < count; i += 1) {
        outputs.setProjection({ id: 1, type: 'lyrics', title: 'Hino', artist: 'Coral', slides }, i, theme);
        await new Promise((r) => setTimeout(r, 200));
      }
      window.__benchDone = true;
    })();
    return true;`, CHANGES, video);
  await poll(() => inControl<boolean>(app.driver, 'return window.__benchDone').then((done) => done || undefined), 'o fim das trocas', CHANGES * 400 + 30_000);
  await new Promise((r) => setTimeout(r, 1000));
  const samples = await readIn<Array<{ ms: number }>>(app.driver, span, 'return window.__hinovaFrameLatency');
  return samples.map((s) => s.ms);
}

describe.skipIf(!enabled)('wide-screen video lock-step (benchmark)', () => {
  let app: DesktopApp;
  afterAll(async () => {
    await app?.stop();
  });

  it('keeps two copies of a 30 fps clip within a frame', async () => {
    app = await startDesktopApp();
    await app.waitForEvent((e) => e.window === 'splashscreen' && e.event === 'closed', 60_000);
    const videos = join(app.documents, 'HinovaPro/midia/videos');
    mkdirSync(videos, { recursive: true });
    const video = join(videos, 'fundo.webm');
    execFileSync('gst-launch-1.0', [
      '-q', 'videotestsrc', `num-buffers=${30 * 20}`, '!', 'video/x-raw,width=640,height=360,framerate=30/1', '!',
      'vp8enc', 'deadline=1', '!', 'webmmux', '!', 'filesink', `location=${video}`,
    ]);
    await inControl(app.driver, `
      const [setup, video] = args;
      const { wideScreen } = window.__hinovaStore.getState().actions;
      const outputs = window.__hinovaOutputs;
      await wideScreen.save(setup);
      outputs.setProjection({ id: 1, type: 'lyrics', title: 'Hino', artist: 'Coral', slides: ['Santo'] }, 0,
        { ...outputs.state().theme, backgroundImage: video, transitionType: 'none' });
      wideScreen.turnOn();
      return true;`, setup, video);

    const span = await poll(() => spanHandle(app.driver, `
      const copies = [...document.querySelectorAll('video:not([data-standby])')].filter((v) => !v.src.startsWith('data:'));
      return copies.length >= 2 && copies.every((v) => !v.paused);`), 'a Tela Ampla tocando o vídeo nas duas fatias', 30_000);

    const spreads = (await sample(app, span, SECONDS * 1000)).filter((s): s is number => s !== null).map((s) => s * 1000);
    const afterSeek = await backInStep(app, span, 'window.__hinovaOutputs.seekVideo(7); return true;');
    const afterPause = await backInStep(app, span, `
      window.__hinovaOutputs.setVideoPlaying(false);
      await new Promise((r) => setTimeout(r, 1000));
      window.__hinovaOutputs.setVideoPlaying(true);
      return true;`);
    const painted = await slideChanges(app, span, video);
    const memory = treeMemory(hostPid(app.home));
    const report = {
      frames: spreads.length,
      driftMs: { p50: percentile(spreads, 50), p95: percentile(spreads, 95), max: Math.max(...spreads) },
      backInStepMs: { afterSeek, afterPauseAndPlay: afterPause },
      slideToSpanMs: { changes: painted.length, p50: percentile(painted, 50), p95: percentile(painted, 95) },
      memoryMiB: { rss: memory.rss, pss: memory.pss, processes: memory.processes },
    };
    console.log(`Tela Ampla, vídeo em duas fatias: ${JSON.stringify(report)}`);
    expect(spreads.length).toBeGreaterThan(0);
  }, SECONDS * 1000 + CHANGES * 400 + 180_000);
});
