// The shared clock of the background video on the air, so every output and the control window's
// hidden copy show the same frame. One time base everywhere: `performance.timeOrigin +
// performance.now()`, which windows of one program share (each page's origin plus its own
// monotonic time). The clock says when position 0 played (a looping video then stands at that
// distance modulo its length) or, while paused, the position it stands at. Each player corrects
// itself to it every 250 ms: a large gap is jumped, a small one closed by playing slightly faster
// or slower, so nobody sees a jump during the service. Where a rate change stalls the player
// (WebKitGTK 2.50 reports the video paused and then advances it in half-second jumps), a player
// ahead waits for the clock (paused for its lead), and one behind jumps ahead of the clock by
// what a jump costs it, so it lands on the clock rather than behind it. Pure.
import { backgroundMediaOf } from './backgroundSource';

export interface BgVideoClock {
  /** The instant (ms on the shared time base) when position 0 played. */
  zeroAt: number;
  /** The position in seconds while paused; null while playing. */
  pausedAt: number | null;
}

/** How often players compare themselves with the clock. */
export const LOCK_STEP_INTERVAL_MS = 250;
/** Further off than this, a player jumps. */
export const SEEK_BEYOND_S = 0.5;
/** Nearer than this, a player is in step and plays at its normal rate. */
export const IN_STEP_WITHIN_S = 0.04;
/** How much faster or slower a player runs to close a small gap. */
export const RATE_NUDGE = 0.05;
/** A player this near its end while the clock has begun the next loop stands at its end. */
const AT_END_S = 0.05;

/** The theme's background video, or null when its background is not a video. */
export function backgroundVideoOf(theme: { backgroundImage?: string | null }): string | null {
  const media = backgroundMediaOf(theme);
  return media?.kind === 'video' ? media.path : null;
}

/** The shared time base in milliseconds. */
export const sharedNow = (): number => performance.timeOrigin + performance.now();

/** The clock of a video that goes on the air now, playing or paused at its start. */
export const clockOnAir = (now: number, playing: boolean): BgVideoClock => ({ zeroAt: now, pausedAt: playing ? null : 0 });

/** The position in seconds, not yet wrapped by the video's length. */
export const clockPosition = (clock: BgVideoClock, now: number): number =>
  clock.pausedAt ?? (now - clock.zeroAt) / 1000;

export function clockSeeked(clock: BgVideoClock, seconds: number, now: number): BgVideoClock {
  return clock.pausedAt === null ? { zeroAt: now - seconds * 1000, pausedAt: null } : { ...clock, pausedAt: seconds };
}

export function clockPaused(clock: BgVideoClock, now: number): BgVideoClock {
  return clock.pausedAt === null ? { ...clock, pausedAt: clockPosition(clock, now) } : clock;
}

export function clockPlaying(clock: BgVideoClock, now: number): BgVideoClock {
  return clock.pausedAt === null ? clock : { zeroAt: now - clock.pausedAt * 1000, pausedAt: null };
}

const wrap = (seconds: number, length: number): number => ((seconds % length) + length) % length;

/** Where a player of a `length` s video stands on the clock at `now`. */
export const clockTarget = (clock: BgVideoClock, now: number, length: number): number => wrap(clockPosition(clock, now), length);

/** Where a jump made at `now` aims so that, `seekLatency` s later, it shows the clock's place. */
export const landingPlace = (clock: BgVideoClock, now: number, length: number, seekLatency: number): number =>
  wrap(clockTarget(clock, now, length) + (clock.pausedAt === null ? seekLatency : 0), length);

export type LockStepCorrection =
  | { kind: 'seek'; to: number }
  | { kind: 'rate'; rate: number }
  /** Pause for `seconds`, then play on: the clock catches up with a player that ran ahead. */
  | { kind: 'hold'; seconds: number };

/**
 * How a player closes a small gap: by its rate, or (where rate changes stall) by waiting when
 * ahead and by jumping when behind, to the clock's place `seekLatency` seconds on, the time the
 * player takes to show a frame after a jump.
 */
export type Nudge = { by: 'rate' } | { by: 'jump'; seekLatency: number };

export interface PlayerReading {
  /** The player's `currentTime`. */
  position: number;
  /** The video's length in seconds. */
  length: number;
}

const hasLength = (length: number) => length > 0 && Number.isFinite(length);

/**
 * How far (s) a player stands ahead of the clock, negative when behind, measured the short way
 * round the loop: a player at 0.1 s and a clock at 9.9 s of a 10 s video are 0.2 s apart, not
 * 9.8 s. NaN while the length is unknown.
 */
export function aheadOfClock(clock: BgVideoClock, now: number, player: PlayerReading): number {
  if (!hasLength(player.length)) return Number.NaN;
  const ahead = wrap(player.position - clockTarget(clock, now, player.length), player.length);
  return ahead > player.length / 2 ? ahead - player.length : ahead;
}

/**
 * What a player does to meet the clock. A paused player only jumps, straight to its place (a
 * rate moves nothing, and nothing plays on while it decodes). A playing one further off than
 * `SEEK_BEYOND_S` jumps; nearer, it closes the gap as `nudge` says.
 */
export function lockStepCorrection(clock: BgVideoClock, now: number, player: PlayerReading, nudge: Nudge = { by: 'rate' }): LockStepCorrection {
  const { position, length } = player;
  if (!hasLength(length)) return { kind: 'rate', rate: 1 };
  const target = clockTarget(clock, now, length);
  const ahead = aheadOfClock(clock, now, player);
  if (clock.pausedAt !== null) return Math.abs(ahead) < IN_STEP_WITHIN_S ? { kind: 'rate', rate: 1 } : { kind: 'seek', to: target };
  const jump: LockStepCorrection = { kind: 'seek', to: landingPlace(clock, now, length, nudge.by === 'jump' ? nudge.seekLatency : 0) };
  // WebKitGTK holds a looping video on its last frame for a second or more before it starts
  // again; waiting for that to become a large gap would freeze the picture on every loop.
  if (position >= length - AT_END_S && target < length / 2) return jump;
  const gap = Math.abs(ahead);
  if (gap < IN_STEP_WITHIN_S) return { kind: 'rate', rate: 1 };
  if (gap > SEEK_BEYOND_S) return jump;
  if (nudge.by === 'rate') return { kind: 'rate', rate: ahead > 0 ? 1 - RATE_NUDGE : 1 + RATE_NUDGE };
  return ahead > 0 ? { kind: 'hold', seconds: ahead } : jump;
}

/**
 * When a player that loops by itself (see useVideoLockStep) makes its move into the next loop,
 * in seconds from now: `remaining` seconds before the loop's end, less what the move costs
 * before the new loop shows, so that it shows as the loop ends; null while that lies beyond the
 * next check.
 */
export function loopEndDue(remaining: number, cost: number): number | null {
  if (!Number.isFinite(remaining)) return null;
  const due = remaining - cost;
  return due <= LOCK_STEP_INTERVAL_MS / 1000 ? Math.max(0, due) : null;
}

/** A clock received in a frame, repaired; null when it is not one. */
export function restoreClock(value: unknown): BgVideoClock | null {
  if (typeof value !== 'object' || value === null) return null;
  const { zeroAt, pausedAt } = value as Record<string, unknown>;
  if (typeof zeroAt !== 'number' || !Number.isFinite(zeroAt)) return null;
  const paused = typeof pausedAt === 'number' && Number.isFinite(pausedAt) && pausedAt >= 0 ? pausedAt : null;
  return { zeroAt, pausedAt: paused };
}
