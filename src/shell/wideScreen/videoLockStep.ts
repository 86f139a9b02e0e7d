// Keeps every copy of one video in the span page in step with the first copy (the leader), so a
// background clip crossing the seam between two slices never shows two different moments.
// Followers are checked each animation frame and jump by a seek when they are more than half a
// second off; closer gaps are left alone, since both copies run on the same clock once started.
// Only the leader is heard. (Drawing the leader into a canvas per copy would leave no drift at
// all, but drawImage of a video held the span page near two frames a second in WebKitGTK.)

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
export type Steering =
  | { kind: 'rate'; rate: number }
  | { kind: 'seek'; time: number };

/**
 * What to do with a follower, from the two clocks (seconds) and the leader's state. The
 * follower plays at the leader's rate; it is only ever moved by a seek, when more than
 * SEEK_BEYOND_S apart (or apart by a frame behind a paused leader). Nudging by playback rate was
 * measured and dropped: in WebKitGTK every rate change is itself a seek in the media pipeline,
 * and copies steered that way stalled mid-seek or hung the page under load.
 */
export function steering(leaderTime: number, followerTime: number, leaderPaused: boolean, leaderRate: number): Steering {
  const apart = Math.abs(leaderTime - followerTime);
  if (apart > SEEK_BEYOND_S || (leaderPaused && apart >= FRAME_S)) return { kind: 'seek', time: leaderTime };
  return { kind: 'rate', rate: leaderRate };
}

/** One step for one follower; a follower still seeking is left to land first. */
export function steerFollower(leader: SteeredVideo, follower: SteeredVideo): void {
  follower.muted = true;
  if (leader.paused && !follower.paused) follower.pause();
  if (!leader.paused && follower.paused) void Promise.resolve(follower.play()).catch(() => undefined);
  if (follower.seeking) return;
  const step = steering(leader.currentTime, follower.currentTime, leader.paused, leader.playbackRate);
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

/** Steers the videos under `root` every animation frame until the returned stopper runs. */
export function startVideoLockStep(root: ParentNode, frames: Pick<Window, 'requestAnimationFrame' | 'cancelAnimationFrame'> = window): () => void {
  let id = 0;
  const tick = () => {
    for (const [leader, ...followers] of groupBySource(root.querySelectorAll('video'))) {
      for (const follower of followers) steerFollower(leader, follower);
    }
    id = frames.requestAnimationFrame(tick);
  };
  id = frames.requestAnimationFrame(tick);
  return () => frames.cancelAnimationFrame(id);
}
