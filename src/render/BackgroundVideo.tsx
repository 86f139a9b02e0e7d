// A theme's background video. In "live" mode it obeys the operator's background-video controls
// and the "bg-video-seek" window event, and keeps in step with the clock of the video on the air
// (every output shows the same frame). Where the lock-step loops the video itself (the desktop
// program), a second element of the same file waits hidden, paused at the start, and takes over
// at each loop's end, the first then waiting in its turn (see useVideoLockStep): the address is
// never loaded again, the two elements only change places.
import { useEffect, useMemo, useRef, type RefObject } from 'react';
import { isShell } from '../platform/bridge';
import { useVideoLockStep, type StandbyVideo } from './useVideoLockStep';
import type { BackgroundVideoState } from '../model/layoutTypes';
import type { BgVideoClock } from './videoClock';

export const BG_VIDEO_SEEK_EVENT = 'bg-video-seek';
export const COVER = { position: 'absolute', inset: 0, width: '100%', height: '100%', objectFit: 'cover' } as const;
/** Marks the element that waits for the next loop (hidden, paused, silent). */
const STANDBY_ATTRIBUTE = 'data-standby';

// Set on the element itself, so React, which sets only the style keys its props change, leaves it.
function markWaiting(element: HTMLVideoElement | null, waiting: boolean): void {
  if (!element) return;
  element.toggleAttribute(STANDBY_ATTRIBUTE, waiting);
  element.style.visibility = waiting ? 'hidden' : 'visible';
}

interface VideoPair {
  /** The element on the air. */
  onAir: RefObject<HTMLVideoElement | null>;
  standby: StandbyVideo;
}

/** Two rendered elements as the one on the air and the one waiting; `swap` changes them over, showing and hiding them. */
function useVideoPair(): [RefObject<HTMLVideoElement | null>, RefObject<HTMLVideoElement | null>, VideoPair] {
  const first = useRef<HTMLVideoElement>(null);
  const second = useRef<HTMLVideoElement>(null);
  const pair = useMemo(() => {
    const elements = [first, second];
    let onAir = 0;
    return {
      onAir: { get current() { return elements[onAir].current; } },
      standby: {
        get element() { return elements[1 - onAir].current; },
        swap() {
          onAir = 1 - onAir;
          markWaiting(elements[onAir].current, false);
          markWaiting(elements[1 - onAir].current, true);
        },
      },
    } satisfies VideoPair;
  }, []);
  return [first, second, pair];
}

interface BackgroundVideoProps {
  address: string;
  opacity: number;
  live: boolean;
  state: BackgroundVideoState | null | undefined;
  clock: BgVideoClock | null | undefined;
}

export function BackgroundVideo({ address, opacity, live, state, clock }: BackgroundVideoProps) {
  const [first, second, pair] = useVideoPair();
  const video = pair.onAir;
  const handsOver = useVideoLockStep(video, live ? clock : null, pair.standby);
  // WebKitGTK keeps a video that loops by itself seeking to its start: on the air in the desktop
  // program the lock-step loops it, or, for a copy in the span page (no clock), the span page's
  // lock-step moves it with its leader.
  const loops = !(live && isShell());
  const controlled = live && !!state;
  const playing = state?.playing;
  const volume = state?.volume;
  const muted = state?.muted;

  useEffect(() => {
    const element = video.current;
    if (!element || !controlled) return;
    element.volume = typeof volume === 'number' && Number.isFinite(volume) ? Math.min(1, Math.max(0, volume)) : 0.5;
    element.muted = muted ?? true;
    if (playing === false) element.pause?.();
    else element.play?.()?.catch?.((error: unknown) => console.warn('Autoplay bloqueado pelo navegador:', error));
  }, [video, controlled, playing, volume, muted]);

  useEffect(() => {
    if (!live) return;
    const onSeek = (event: Event) => {
      const seconds = Number((event as CustomEvent).detail);
      if (video.current && Number.isFinite(seconds)) video.current.currentTime = Math.max(0, seconds);
    };
    window.addEventListener(BG_VIDEO_SEEK_EVENT, onSeek);
    return () => window.removeEventListener(BG_VIDEO_SEEK_EVENT, onSeek);
  }, [video, live]);

  return (
    <>
      <video
        ref={first}
        src={address}
        autoPlay
        loop={loops}
        playsInline
        preload="auto"
        muted={controlled ? (muted ?? true) : true}
        style={{ ...COVER, opacity }}
      />
      {handsOver && (
        <video ref={second} data-standby="" src={address} playsInline preload="auto" muted style={{ ...COVER, opacity, visibility: 'hidden' }} />
      )}
    </>
  );
}
