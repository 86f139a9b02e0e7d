// What the background-video checks share: a song schedule on the air with two outputs (monitors
// 2 and 3), readings of each output's background video, and their distance from the control
// window's clock.
import type { WebDriver } from 'selenium-webdriver';
import type { DesktopApp } from './harness';
import { registerOperator, seedSchedule } from './operator';
import { inControl, outputHandle, poll, readIn } from './outputsSupport';

export const OUTPUT_IDS = ['DUMMY1', 'DUMMY2'];

/** Signs in, opens a one-song schedule ("Santo") and opens the two outputs; answers their window handles. */
export async function songOnTwoOutputs(app: DesktopApp, tab: string): Promise<string[]> {
  await registerOperator(app.driver, 'midia');
  const scheduleId = await seedSchedule(app.driver, 'Culto', [{ id: 1, title: 'Santo', artist: 'Coral', slides: ['Santo, santo, santo'] }]);
  await inControl(app.driver, `
    const { live } = window.__hinovaStore.getState().actions;
    live.openSchedule(args[0]);
    while (!document.querySelector('[data-testid=live-screen]')) await new Promise((done) => setTimeout(done, 50));
    live.changeTab(args[1]);
    const outputs = window.__hinovaOutputs;
    const listing = await outputs.listMonitors();
    outputs.activate(listing.records[1], 'main');
    outputs.activate(listing.records[2], 'main');
    return true;`, scheduleId, tab);
  return [
    await poll(() => outputHandle(app.driver, OUTPUT_IDS[0]), 'a saída no monitor 2', 30_000),
    await poll(() => outputHandle(app.driver, OUTPUT_IDS[1]), 'a saída no monitor 3', 30_000),
  ];
}

/** The clock of the background video on the air (ms on the shared time base when position 0 played). */
export const clockZero = (driver: WebDriver): Promise<number> =>
  poll(async () => (await inControl<number | null>(driver, 'return window.__hinovaOutputs.state().bgVideoClock?.zeroAt;')) ?? undefined, 'o relógio do vídeo');

export interface Reading {
  /** The output whose page answered. */
  page: string | null;
  /** The page has no background video. */
  missing?: boolean;
  position: number;
  length: number;
  /** The shared time base when read (ms). */
  now: number;
  readyState: number;
  src: string;
  /** The element (and so the page) is one of those marked when the sampling began (the desktop program alternates two). */
  sameElement: boolean;
  /** Frames the player dropped so far. */
  dropped: number;
  /** Frames it showed so far. */
  shown: number;
}

const READ_VIDEO = `
  const page = document.querySelector('[data-testid=projector]')?.dataset.outputId ?? null;
  const video = document.querySelector('[data-background=theme] video:not([data-standby])');
  if (page !== arguments[1] || !video) return { page, missing: true };
  if (arguments[0]) window.__firstVideos = [...document.querySelectorAll('[data-background=theme] video')];
  const quality = video.getVideoPlaybackQuality?.();
  return {
    position: video.currentTime, length: video.duration, now: performance.timeOrigin + performance.now(),
    readyState: video.readyState, src: video.currentSrc, sameElement: !!window.__firstVideos?.includes(video), page,
    dropped: quality?.droppedVideoFrames ?? -1, shown: quality?.totalVideoFrames ?? -1,
  };`;

/**
 * Reads output `output`'s background video; `mark` remembers its element for `sameElement`.
 * WebKit's driver now and then runs a script in another of the program's windows than the one
 * switched to, so each reading says whose page it comes from and is taken again if need be.
 */
export async function readVideo(driver: WebDriver, handles: string[], output: number, mark = false): Promise<Reading> {
  for (let attempt = 0; attempt < 10; attempt += 1) {
    const reading = await readIn<Reading>(driver, handles[output], READ_VIDEO, mark, OUTPUT_IDS[output]);
    if (reading.page === OUTPUT_IDS[output]) return reading;
  }
  throw new Error(`a página da saída ${OUTPUT_IDS[output]} não responde`);
}

/** How far ahead of the clock a reading stands (s, negative behind), the short way round the loop. */
export function aheadOfClock(reading: Reading, zeroAt: number): number {
  const target = (reading.now - zeroAt) / 1000;
  const ahead = (((reading.position - target) % reading.length) + reading.length) % reading.length;
  return ahead > reading.length / 2 ? ahead - reading.length : ahead;
}

/** The value below which `share` of the sorted `values` lie. */
export const quantile = (sorted: readonly number[], share: number): number => sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * share))];

export const fixed = (seconds: number) => seconds.toFixed(3);
