// The start-up hand-over of the control window: the native splash stays until the page has
// been up for SPLASH_MIN_MS (so a fast start does not flash it) AND the session check has
// given its first answer (so the window never opens on a half-decided screen). Then the host
// closes the splash and shows this window, and the start-up overlay that covered the page
// plays its exit. Plain timers and callbacks, no React and no bridge: the root wires it up.
//
// Failure meaning: nothing here can stop the hand-over. A failing session check counts as
// "no session"; a failing close of the splash is logged and the overlay exits anyway, so the
// operator is never left behind a cover that does not go away.

import type { SessionCheck, SessionCheckAnswer } from '../../data/sessionCheck';

/** entering -> visible -> exiting -> removed; never shown again once removed. */
export type OverlayPhase = 'entering' | 'visible' | 'exiting' | 'removed';

export const SPLASH_MIN_MS = 3_000;
/** The overlay's content starts a little low and transparent, then settles. */
export const OVERLAY_VISIBLE_AFTER_MS = 100;
/** The exit fade lasts 600 ms; the overlay leaves the page just after it. */
export const OVERLAY_REMOVE_AFTER_MS = 650;

export interface HandoverOptions {
  checkSession: SessionCheck;
  /**
   * Asks the host to close the native splash and show this window. Null outside the desktop
   * host, where there is no splash window and nothing to invoke.
   */
  closeSplash: (() => Promise<unknown>) | null;
  onSessionAnswer: (answer: SessionCheckAnswer) => void;
  onOverlayPhase: (phase: OverlayPhase) => void;
}

export interface Handover {
  /** Stops every pending timer and callback (the root unmounted). */
  dispose(): void;
}

/** Starts the hand-over at the moment the root mounts. The overlay begins in "entering". */
export function startSplashHandover(options: HandoverOptions): Handover {
  let disposed = false;
  let minimumElapsed = false;
  let sessionAnswered = false;
  let handedOver = false;
  let phase: OverlayPhase = 'entering';
  const timers = new Set<ReturnType<typeof setTimeout>>();

  const after = (ms: number, run: () => void) => {
    const timer = setTimeout(() => {
      timers.delete(timer);
      if (!disposed) run();
    }, ms);
    timers.add(timer);
  };

  const enter = (next: OverlayPhase) => {
    phase = next;
    options.onOverlayPhase(next);
  };

  const exitOverlay = () => {
    enter('exiting');
    after(OVERLAY_REMOVE_AFTER_MS, () => enter('removed'));
  };

  const handOverWhenReady = async () => {
    if (!minimumElapsed || !sessionAnswered || handedOver) return;
    handedOver = true;
    if (options.closeSplash) {
      try {
        await options.closeSplash();
      } catch (error) {
        console.warn('Não foi possível fechar splash screen nativa:', error);
      }
    }
    if (!disposed) exitOverlay();
  };

  after(OVERLAY_VISIBLE_AFTER_MS, () => {
    if (phase === 'entering') enter('visible');
  });
  after(SPLASH_MIN_MS, () => {
    minimumElapsed = true;
    void handOverWhenReady();
  });

  // The Promise constructor also turns a synchronous throw of the check into a rejection.
  new Promise<SessionCheckAnswer>((resolve) => resolve(options.checkSession()))
    .catch((error: unknown): SessionCheckAnswer => {
      console.error('Erro ao verificar sessão:', error);
      return { session: null };
    })
    .then((answer) => {
      if (disposed) return;
      sessionAnswered = true;
      options.onSessionAnswer(answer);
      void handOverWhenReady();
    });

  return {
    dispose() {
      disposed = true;
      for (const timer of timers) clearTimeout(timer);
      timers.clear();
    },
  };
}
