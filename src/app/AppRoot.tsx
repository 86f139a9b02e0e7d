// The control window's application root: it makes the one application store with the real
// ports, starts the splash hand-over when it mounts, draws only the start-up overlay while the
// session check is pending, then the workspace under the overlay until the overlay has left.
// It also owns the window-wide pieces every screen shares: the Escape listener and the toasts.

import { useEffect, useMemo } from 'react';
import { checkSession as checkSessionOnce, type SessionCheck } from '../data/sessionCheck';
import { StoreProvider } from '../lib/store/StoreProvider';
import { Toaster } from '../lib/ui/toast';
import { installEscapeKey } from '../lib/ui/useEscapeClose';
import { ControlWorkspace } from '../live/ControlWorkspace';
import { useProjectionControl } from './useProjectionControl';
import { invokeCommand, isShell } from '../platform/bridge';
import { StartupOverlay } from '../shell/startup/StartupOverlay';
import { useStartup, useStartupActions } from '../shell/startup/useStartup';
import { createControlStore } from './store/createControlStore';
import type { ProjectionPorts } from '../live/projection/projectionSlice';
import { projectionPorts } from '../shell/outputs/projectionPorts';

declare global {
  interface Window {
    /** When the root mounted (ms since the epoch); start-up tests compare it with the host's clock. */
    __hinovaMountedAt?: number;
  }
}

export interface AppRootProps {
  /** Where the first session answer comes from; the account client plugs in here. */
  checkSession?: SessionCheck;
  /** The projection controller's effects; the real channel, windows and monitors by default. */
  projection?: () => ProjectionPorts;
}

export function AppRoot({ checkSession = checkSessionOnce, projection = projectionPorts }: AppRootProps) {
  const store = useMemo(
    () =>
      createControlStore({
        startup: { checkSession, closeSplash: isShell() ? () => invokeCommand('close_splashscreen') : null },
        projection: projection(),
      }),
    [checkSession, projection],
  );
  useProjectionControl(store);
  useEffect(() => installEscapeKey(window), []);

  return (
    <StoreProvider store={store}>
      <ControlWindow />
      <Toaster />
    </StoreProvider>
  );
}

function ControlWindow() {
  const { begin } = useStartupActions();
  const answered = useStartup((state) => state.sessionAnswer !== null);
  const overlayPhase = useStartup((state) => state.overlayPhase);

  useEffect(() => {
    window.__hinovaMountedAt = Date.now();
    return begin();
  }, [begin]);

  return (
    <div className="fixed inset-0 bg-ground text-white">
      {answered && <ControlWorkspace />}
      {overlayPhase !== 'removed' && <StartupOverlay phase={overlayPhase} />}
    </div>
  );
}
