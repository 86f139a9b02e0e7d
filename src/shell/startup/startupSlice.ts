// The control window's start-up state: the first answer of the session check and the phase of
// the start-up overlay, driven by the splash hand-over (splashHandover.ts holds its timing).
import type { SessionCheck, SessionCheckAnswer } from '../../data/sessionCheck';
import type { SliceDefinition } from '../../lib/store/slice';
import { startSplashHandover, type OverlayPhase } from './splashHandover';

export interface StartupState {
  /** Null until the session check has answered once. */
  sessionAnswer: SessionCheckAnswer | null;
  overlayPhase: OverlayPhase;
}

export interface StartupPorts {
  checkSession: SessionCheck;
  /** Asks the host to close the native splash; null outside the desktop host. */
  closeSplash: (() => Promise<unknown>) | null;
}

export interface StartupActions {
  /** Starts the hand-over (when the root mounts); returns the function that stops it. */
  begin(): () => void;
}

export const sessionAnswered = (state: StartupState, answer: SessionCheckAnswer): StartupState => ({
  ...state,
  sessionAnswer: answer,
});

export const overlayPhaseChanged = (state: StartupState, overlayPhase: OverlayPhase): StartupState => ({
  ...state,
  overlayPhase,
});

export const startupSlice: SliceDefinition<'startup', StartupState, StartupActions, StartupPorts> = {
  key: 'startup',
  initial: { sessionAnswer: null, overlayPhase: 'entering' },
  actions: ({ update }, ports) => ({
    begin() {
      const handover = startSplashHandover({
        checkSession: ports.checkSession,
        closeSplash: ports.closeSplash,
        onSessionAnswer: (answer) => update((state) => sessionAnswered(state, answer)),
        onOverlayPhase: (phase) => update((state) => overlayPhaseChanged(state, phase)),
      });
      return () => handover.dispose();
    },
  }),
};
