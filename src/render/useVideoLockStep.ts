// Keeps a looping <video> in step with the background video clock: checked at once when the
// clock changes and every 250 ms after, as the clock's rules say. In a browser a small gap is
// closed by a slightly changed rate; the desktop program's web engine stalls on a rate change,
// so there a player ahead pauses for its lead and one behind jumps ahead of the clock by what its
// jumps have been costing it. Both costs are learnt from the gap left after each correction, so
// the next one lands nearer. Without a clock the element is left to itself.
import { useEffect, type RefObject } from 'react';
import { isShell } from '../platform/bridge';
import { aheadOfClock, clockTarget, LOCK_STEP_INTERVAL_MS, lockStepCorrection, sharedNow, type BgVideoClock } from './videoClock';

const HAVE_METADATA = 1;
/** WebKitGTK now and then never finishes a jump; one under way this long is made again. */
const STUCK_SEEK_MS = 1500;
/** What a jump costs before the player shows the new place, until the player has shown its own. */
const FIRST_SEEK_LATENCY_S = 0.25;
const MAX_SEEK_LATENCY_S = 1.5;
/** How long a paused player takes to move again after play(), at most. */
const MAX_RESUME_LAG_S = 0.2;

/** A cost learnt from the gap left after the correction that assumed it: the gap is what it missed by. */
const learnt = (value: number, ahead: number, max: number) => Math.min(max, Math.max(0, value - ahead));

export function useVideoLockStep(video: RefObject<HTMLVideoElement | null>, clock: BgVideoClock | null | undefined): void {
  const zeroAt = clock?.zeroAt;
  const pausedAt = clock?.pausedAt;
  useEffect(() => {
    if (zeroAt === undefined) return;
    const current = { zeroAt, pausedAt: pausedAt ?? null };
    const jumpsOnly = isShell();
    let seekingSince: number | null = null;
    let seekLatency = FIRST_SEEK_LATENCY_S;
    let resumeLag = 0;
    let last: 'seek' | 'hold' | null = null;
    let resume: ReturnType<typeof setTimeout> | null = null;

    // What a jump made now should add to land on the clock (a browser, nudging by rate, adds nothing).
    const jumpCost = () => (jumpsOnly && current.pausedAt === null ? seekLatency : 0);
    const seek = (element: HTMLVideoElement, to: number) => {
      element.currentTime = to;
      last = current.pausedAt === null ? 'seek' : null;
    };
    const hold = (element: HTMLVideoElement, seconds: number) => {
      element.pause();
      last = 'hold';
      resume = setTimeout(() => {
        resume = null;
        void element.play()?.catch?.(() => {});
      }, Math.max(0, seconds - resumeLag) * 1000);
    };
    const correct = () => {
      const element = video.current;
      if (!element || element.readyState < HAVE_METADATA || resume !== null) return;
      const now = sharedNow();
      // A jump still under way reports where it is going, not where the picture is.
      if (element.seeking) {
        seekingSince ??= now;
        if (now - seekingSince >= STUCK_SEEK_MS && element.duration > 0) {
          seekingSince = now;
          element.currentTime = (clockTarget(current, now, element.duration) + jumpCost()) % element.duration;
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
      const correction = lockStepCorrection(current, now, reading, jumpsOnly ? { by: 'jump', seekLatency } : { by: 'rate' });
      if (correction.kind === 'seek') seek(element, correction.to);
      else if (correction.kind === 'hold') hold(element, correction.seconds);
      else if (element.playbackRate !== correction.rate) element.playbackRate = correction.rate;
    };
    correct();
    const timer = setInterval(correct, LOCK_STEP_INTERVAL_MS);
    const element = video.current;
    element?.addEventListener('loadedmetadata', correct);
    return () => {
      clearInterval(timer);
      element?.removeEventListener('loadedmetadata', correct);
      // A pause of ours must not outlive the clock it served; a paused clock pauses the player itself.
      if (resume !== null) {
        clearTimeout(resume);
        void element?.play()?.catch?.(() => {});
      }
    };
  }, [video, zeroAt, pausedAt]);
}
