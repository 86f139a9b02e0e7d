// Keeps every copy of one video in the span page in step with the first copy (the leader), so a
// background clip crossing the seam between two slices never shows two different moments.
// Copies are checked each animation frame. More than half a second off, a follower jumps by a
// seek. Closer, the copies that run ahead of the slowest by half a frame or more are paused for
// their lead, one such hold at a time and a second apart: a pause and play neither flushes nor
// decodes again, where a seek or a rate change (itself a seek in WebKitGTK's media pipeline)
// stalls the copy. Only the leader is heard. In the desktop program no copy loops by itself (see
// BackgroundVideo): one that reaches its end stands paused and is played on from its start. (Drawing the leader into a canvas per copy would
// leave no drift at all, but drawImage of a video held the span page near two frames a second in
// WebKitGTK.)

/** The part of a video element the lock-step reads and steers. */
export interface SteeredVideo {
  currentTime: number;
  playbackRate: number;
  readonly paused: boolean;
  readonly seeking: boolean;
  muted: boolean;
  play(): Promise<void> | void;
  pause(): void;
}

export const FRAME_S = 1 / 60;
export const SEEK_BEYOND_S = 0.5;
/** A copy this far ahead of the slowest is held back. */
export const HOLD_FROM_S = FRAME_S / 2;
/** After a held copy plays again, its pipeline settles this long before the copies are compared. */
export const SETTLE_MS = 1000;
export type Steering =
  | { kind: 'rate'; rate: number }
  | { kind: 'seek'; time: number };

/**
 * What to do with a follower, from the two clocks (seconds) and the leader's state. The
 * follower plays at the leader's rate; a seek moves it when more than SEEK_BEYOND_S apart (or
 * apart by a frame behind a paused leader), smaller gaps are left to the holds. Nudging by playback rate was
 * measured and dropped: in WebKitGTK every rate change is itself a seek in the media pipeline,
 * and copies steered that way stalled mid-seek or hung the page under load.
 */
export function steering(leaderTime: number, followerTime: number, leaderPaused: boolean, leaderRate: number): Steering {
  const apart = Math.abs(leaderTime - followerTime);
  if (apart > SEEK_BEYOND_S || (leaderPaused && apart >= FRAME_S)) return { kind: 'seek', time: leaderTime };
  return { kind: 'rate', rate: leaderRate };
}

/**
 * How long (seconds) each copy of a playing group waits so that all meet the slowest: a copy
 * ahead by HOLD_FROM_S or more waits for its lead, unless a seek will settle it anyway.
 */
export function holdsToSlowest(times: number[]): number[] {
  const slowest = Math.min(...times);
  return times.map((time) => {
    const lead = time - slowest;
    return lead >= HOLD_FROM_S && lead <= SEEK_BEYOND_S ? lead : 0;
  });
}

const play = (video: SteeredVideo) => void Promise.resolve(video.play()).catch(() => undefined);

/**
 * One step for one follower, the leader paused or not (a leader held back counts as playing); a
 * follower still seeking is left to land first.
 */
export function steerFollower(leader: SteeredVideo, follower: SteeredVideo, leaderPaused = leader.paused): void {
  follower.muted = true;
  if (leaderPaused && !follower.paused) follower.pause();
  if (!leaderPaused && follower.paused) play(follower);
  if (follower.seeking) return;
  const step = steering(leader.currentTime, follower.currentTime, leaderPaused, leader.playbackRate);
  if (step.kind === 'seek') follower.currentTime = step.time;
  else if (step.kind === 'rate' && follower.playbackRate !== step.rate) follower.playbackRate = step.rate;
}

/** Videos grouped by address, in page order; the embedded keep-awake clips are no one's copy. */
export function groupBySource<V extends { currentSrc: string; src: string }>(videos: Iterable<V>): V[][] {
  const groups = new Map<string, V[]>();
  for (const video of videos) {
    const source = video.currentSrc || video.src;
    if (!source || source.startsWith('data:')) continue;
    const group = groups.get(source);
    if (group) group.push(video);
    else groups.set(source, [video]);
  }
  return [...groups.values()];
}

/** The copies held back, and when the last one played again. */
export class LockStep {
  private readonly heldUntil = new Map<SteeredVideo, number>();
  private settleUntil = 0;

  /** One animation frame for one group of copies, the first leading; `now` in milliseconds. */
  steer(group: SteeredVideo[], now: number): void {
    this.release(group, now);
    const [leader, ...followers] = group;
    const leaderPaused = leader.paused && !this.heldUntil.has(leader);
    for (const follower of followers) {
      if (this.heldUntil.has(follower)) follower.muted = true;
      else steerFollower(leader, follower, leaderPaused);
    }
    this.holdAhead(group, now);
  }

  /** Held copies whose time is up play again, unless the others were paused meanwhile (by the operator). */
  private release(group: SteeredVideo[], now: number): void {
    const othersPlaying = group.some((video) => !this.heldUntil.has(video) && !video.paused);
    for (const video of group) {
      const until = this.heldUntil.get(video);
      if (until === undefined || now < until) continue;
      this.heldUntil.delete(video);
      if (othersPlaying) play(video);
      this.settleUntil = now + SETTLE_MS;
    }
  }

  private holdAhead(group: SteeredVideo[], now: number): void {
    if (group.length < 2 || now < this.settleUntil || group.some((video) => video.paused || video.seeking)) return;
    holdsToSlowest(group.map((video) => video.currentTime)).forEach((hold, i) => {
      if (hold === 0) return;
      group[i].pause();
      this.heldUntil.set(group[i], now + hold * 1000);
    });
  }
}

/** Steers the videos under `root` every animation frame until the returned stopper runs. */
export function startVideoLockStep(root: ParentNode, frames: Pick<Window, 'requestAnimationFrame' | 'cancelAnimationFrame'> = window): () => void {
  let id = 0;
  const lockStep = new LockStep();
  const tick = (now: number) => {
    // A copy waiting hidden for its next loop (see BackgroundVideo) is no one's leader or follower.
    for (const group of groupBySource(root.querySelectorAll<HTMLVideoElement>('video:not([data-standby])'))) lockStep.steer(group, now);
    id = frames.requestAnimationFrame(tick);
  };
  id = frames.requestAnimationFrame(tick);
  return () => frames.cancelAnimationFrame(id);
}
