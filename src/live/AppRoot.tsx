// The control window's application root. It starts the splash hand-over when it mounts, draws
// only the start-up overlay while the session check is pending, then the workspace under the
// overlay until the overlay has left.

import { useEffect, useState } from 'react';
import { checkSession as checkSessionOnce, type SessionCheck, type SessionCheckAnswer } from '../data/sessionCheck';
import { invokeCommand, isShell } from '../shell/bridge';
import { ControlWorkspace } from './ControlWorkspace';
import { StartupOverlay } from './StartupOverlay';
import { startSplashHandover, type OverlayPhase } from './splashHandover';

declare global {
  interface Window {
    /** When the root mounted (ms since the epoch); start-up tests compare it with the host's clock. */
    __hinovaMountedAt?: number;
  }
}

export interface AppRootProps {
  /** Where the first session answer comes from; the account client plugs in here. */
  checkSession?: SessionCheck;
}

export function AppRoot({ checkSession = checkSessionOnce }: AppRootProps) {
  const [sessionAnswer, setSessionAnswer] = useState<SessionCheckAnswer | null>(null);
  const [overlayPhase, setOverlayPhase] = useState<OverlayPhase>('entering');

  useEffect(() => {
    window.__hinovaMountedAt = Date.now();
    const handover = startSplashHandover({
      checkSession,
      closeSplash: isShell() ? () => invokeCommand('close_splashscreen') : null,
      onSessionAnswer: setSessionAnswer,
      onOverlayPhase: setOverlayPhase,
    });
    return () => handover.dispose();
  }, [checkSession]);

  return (
    <div className="fixed inset-0 bg-[#09090B] text-white">
      {sessionAnswer && <ControlWorkspace />}
      {overlayPhase !== 'removed' && <StartupOverlay phase={overlayPhase} />}
    </div>
  );
}
