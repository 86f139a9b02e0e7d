// Keeps every copy of one video in the span page in step with the first copy (the leader), so a
// background clip crossing the seam between two slices never shows two different moments.
// Followers are steered each animation frame: under a frame apart they are left alone, up to
// half a second apart they are nudged by playback rate (a seek would stall their picture), and
// beyond that they jump by a seek. Only the leader is heard. (Drawing the leader into a canvas
// per copy would leave no drift at all, but drawImage of a video held the span page near two
// frames a second in WebKitGTK.)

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
export const RATE_WINDOW_S = 0.5;
/**
 * The rate nudge, in two steps only: in WebKitGTK every change of playback rate is itself a seek
 * in the media pipeline, and a copy whose rate changed every frame stalled mid-seek under load.
 * Half again as fast (or slow) while more than NEAR_S apart, a quarter when near: a copy half a
 * second off is back within a frame in under a second, with two rate changes.
 */
const FAR_NUDGE = 0.5;
const NEAR_NUDGE = 0.25;
const NEAR_S = 0.05;

export type Steering =
  | { kind: 'hold' }
  | { kind: 'rate'; rate: number }
  | { kind: 'seek'; time: number };

/** What to do with a follower, from the two clocks (seconds) and the leader's state. */
export function steering(leaderTime: number, followerTime: number, leaderPaused: boolean, leaderRate: number): Steering {
  const ahead = leaderTime - followerTime;
  if (Math.abs(ahead) < FRAME_S) return { kind: 'rate', rate: leaderRate };
  if (leaderPaused || Math.abs(ahead) > RATE_WINDOW_S) return { kind: 'seek', time: leaderTime };
  const nudge = Math.sign(ahead) * (Math.abs(ahead) > NEAR_S ? FAR_NUDGE : NEAR_NUDGE);
  return { kind: 'rate', rate: leaderRate * (1 + nudge) };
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
