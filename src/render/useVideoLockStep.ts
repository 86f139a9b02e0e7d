// Keeps a looping <video> in step with the background video clock: checked at once when the
// clock changes and every 250 ms after, as the clock's rules say. In a browser a small gap is
// closed by a slightly changed rate; the desktop program's web engine stalls on a rate change,
// so there a player ahead pauses for its lead and one behind jumps ahead of the clock by what its
// jumps have been costing it. Both costs are learnt from the gap left after each correction, so
// the next one lands nearer. Without a clock the element is left to itself.
//
// In the desktop program the player also loops by its own jump rather than by `loop`: WebKitGTK's
// player, once a looping video has reached its end, keeps seeking it to its start for seconds on
// end, and a player that is always seeking takes no correction, so it settled wherever its loops
// left it (0.7 s off the clock was common). The jump into the next loop is made just before the
// end, by the jump's cost, and so lands on the clock as it wraps. With a second element of the
// same video waiting paused at its start, that one plays on as the clock wraps instead: a jump
// stands the picture still for as long as it costs (often more than 100 ms on a 1080p clip), a
// paused player resumes within a frame or two. The one that played goes to wait at the start.
import { useEffect, type RefObject } from 'react';
import { isShell } from '../platform/bridge';
import { aheadOfClock, clockTarget, landingPlace, LOCK_STEP_INTERVAL_MS, lockStepCorrection, loopEndDue, sharedNow, type BgVideoClock } from './videoClock';

const HAVE_METADATA = 1;
const HAVE_CURRENT_DATA = 2;
/** WebKitGTK now and then never finishes a jump; one under way this long is made again. */
const STUCK_SEEK_MS = 1500;
/** What a jump costs before the player shows the new place, until the player has shown its own. */
const FIRST_SEEK_LATENCY_S = 0.25;
const MAX_SEEK_LATENCY_S = 1.5;
/** How long a paused player takes to move again after play(), at most. */
const MAX_RESUME_LAG_S = 0.2;

/** A cost learnt from the gap left after the correction that assumed it: the gap is what it missed by. */
const learnt = (value: number, ahead: number, max: number) => Math.min(max, Math.max(0, value - ahead));

/** A second element of the video, waiting hidden and paused at its start to take over the next loop. */
export interface StandbyVideo {
  /** The waiting element; null when there is none. */
  readonly element: HTMLVideoElement | null;
  /** Shows the waiting element and hides the one on the air: the hook's `video` then names the other. */
  swap(): void;
}

/**
 * Steers `video` (the element on the air) to `clock`. Answers whether the player loops by the
 * hook's moves (its elements must then not loop by themselves).
 */
export function useVideoLockStep(video: RefObject<HTMLVideoElement | null>, clock: BgVideoClock | null | undefined, standby?: StandbyVideo): boolean {
  const zeroAt = clock?.zeroAt;
  const pausedAt = clock?.pausedAt;
  const jumpsOnly = isShell();
  useEffect(() => {
    if (zeroAt === undefined) return;
    const current = { zeroAt, pausedAt: pausedAt ?? null };
    let seekingSince: number | null = null;
    let seekLatency = FIRST_SEEK_LATENCY_S;
    let resumeLag = 0;
    let last: 'seek' | 'hold' | null = null;
    // A hold's resume or a loop's jump to come; no other correction is made meanwhile.
    let pending: ReturnType<typeof setTimeout> | null = null;
    let holding = false;

    const later = (seconds: number, action: () => void) => {
      pending = setTimeout(() => {
        pending = null;
        action();
      }, seconds * 1000);
    };
    const seek = (element: HTMLVideoElement, to: number) => {
      element.currentTime = to;
      last = current.pausedAt === null ? 'seek' : null;
    };
    const seekToClock = (element: HTMLVideoElement) =>
      seek(element, landingPlace(current, sharedNow(), element.duration, jumpsOnly ? seekLatency : 0));
    const play = (element: HTMLVideoElement) => void element.play()?.catch?.(() => {});
    const hold = (element: HTMLVideoElement, seconds: number) => {
      element.pause();
      last = 'hold';
      holding = true;
      later(Math.max(0, seconds - resumeLag), () => {
        holding = false;
        play(element);
      });
    };
    const waiting = () => {
      const next = standby?.element;
      return next && next !== video.current && next.readyState >= HAVE_CURRENT_DATA && !next.seeking ? next : null;
    };
    // The waiting element plays on from the start; the one that played is silenced and rewound to wait.
    const handOver = (element: HTMLVideoElement, next: HTMLVideoElement) => {
      next.volume = element.volume;
      next.muted = element.muted;
      play(next);
      standby!.swap();
      element.muted = true;
      element.pause();
      element.currentTime = 0;
      last = 'hold';
    };
    const loopOver = (element: HTMLVideoElement) => {
      const next = waiting();
      if (next) handOver(element, next);
      else seekToClock(element);
    };
    // A waiting element starts as the clock wraps; a jump is made before the player's own end.
    const loopEndIn = (element: HTMLVideoElement, now: number) =>
      waiting()
        ? loopEndDue(element.duration - clockTarget(current, now, element.duration), resumeLag)
        : loopEndDue(element.duration - element.currentTime, seekLatency);
    const correct = () => {
      const element = video.current;
      if (!element || element.readyState < HAVE_METADATA || pending !== null) return;
      const now = sharedNow();
      // A jump still under way reports where it is going, not where the picture is.
      if (element.seeking) {
        seekingSince ??= now;
        if (now - seekingSince >= STUCK_SEEK_MS && element.duration > 0) {
          seekingSince = now;
          seekToClock(element);
        }
        return;
      }
      seekingSince = null;
      const reading = { position: element.currentTime, length: element.duration };
      const ahead = aheadOfClock(current, now, reading);
      // Learnt from any landing, however far: on a loaded machine a jump costs more than a
      // large gap, and a jump that never learns that lands behind for good.
      if (last !== null && Number.isFinite(ahead)) {
        if (last === 'seek') seekLatency = learnt(seekLatency, ahead, MAX_SEEK_LATENCY_S);
        else resumeLag = learnt(resumeLag, ahead, MAX_RESUME_LAG_S);
      }
      last = null;
      const loopEnd = jumpsOnly && current.pausedAt === null && !element.paused ? loopEndIn(element, now) : null;
      if (loopEnd !== null) {
        later(loopEnd, () => loopOver(element));
        return;
      }
      const correction = lockStepCorrection(current, now, reading, jumpsOnly ? { by: 'jump', seekLatency } : { by: 'rate' });
      if (correction.kind === 'seek') seek(element, correction.to);
      else if (correction.kind === 'hold') hold(element, correction.seconds);
      else if (element.playbackRate !== correction.rate) element.playbackRate = correction.rate;
    };
    // The move into the next loop came too late (a starved timer): the player stopped at its end.
    const ended = (event: Event) => {
      const element = video.current;
      if (!element || event.target !== element || current.pausedAt !== null || !(element.duration > 0)) return;
      if (pending !== null && !holding) {
        clearTimeout(pending);
        pending = null;
      }
      loopOver(element);
      if (video.current === element) play(element);
    };
    correct();
    const timer = setInterval(correct, LOCK_STEP_INTERVAL_MS);
    const element = video.current;
    const elements = [element, standby?.element].filter((each): each is HTMLVideoElement => !!each);
    element?.addEventListener('loadedmetadata', correct);
    if (jumpsOnly) for (const each of elements) each.addEventListener('ended', ended);
    return () => {
      clearInterval(timer);
      element?.removeEventListener('loadedmetadata', correct);
      for (const each of elements) each.removeEventListener('ended', ended);
      if (pending !== null) clearTimeout(pending);
      // A pause of ours must not outlive the clock it served; a paused clock pauses the player itself.
      if (holding && video.current) play(video.current);
    };
  }, [video, zeroAt, pausedAt, jumpsOnly, standby]);
  return jumpsOnly && zeroAt !== undefined;
}
