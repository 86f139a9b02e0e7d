// Keeps a looping <video> in step with the background video clock: checked at once when the
// clock changes and every 250 ms after, as the clock's rules say (jump when far off, a slightly
// changed rate when near, except in the desktop program, whose web engine stalls on a rate
// change). Without a clock the element is left to itself.
import { useEffect, type RefObject } from 'react';
import { isShell } from '../platform/bridge';
import { clockTarget, LOCK_STEP_INTERVAL_MS, lockStepCorrection, sharedNow, type BgVideoClock } from './videoClock';

const HAVE_METADATA = 1;
/** WebKitGTK now and then never finishes a jump; one under way this long is made again. */
const STUCK_SEEK_MS = 1500;

export function useVideoLockStep(video: RefObject<HTMLVideoElement | null>, clock: BgVideoClock | null | undefined): void {
  const zeroAt = clock?.zeroAt;
  const pausedAt = clock?.pausedAt;
  useEffect(() => {
    if (zeroAt === undefined) return;
    const current = { zeroAt, pausedAt: pausedAt ?? null };
    let seekingSince: number | null = null;
    const correct = () => {
      const element = video.current;
      if (!element || element.readyState < HAVE_METADATA) return;
      const now = sharedNow();
      // A jump still under way reports where it is going, not where the picture is.
      if (element.seeking) {
        seekingSince ??= now;
        if (now - seekingSince >= STUCK_SEEK_MS && element.duration > 0) {
          seekingSince = now;
          element.currentTime = clockTarget(current, now, element.duration);
        }
        return;
      }
      seekingSince = null;
      const correction = lockStepCorrection(current, now, { position: element.currentTime, length: element.duration }, !isShell());
      if (correction.kind === 'seek') element.currentTime = correction.to;
      else if (element.playbackRate !== correction.rate) element.playbackRate = correction.rate;
    };
    correct();
    const timer = setInterval(correct, LOCK_STEP_INTERVAL_MS);
    const element = video.current;
    element?.addEventListener('loadedmetadata', correct);
    return () => {
      clearInterval(timer);
      element?.removeEventListener('loadedmetadata', correct);
    };
  }, [video, zeroAt, pausedAt]);
}
