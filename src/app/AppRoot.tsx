// The control window's application root: it makes the one application store with the real
// ports, starts the splash hand-over when it mounts, draws only the start-up overlay while the
// session check is pending, then the workspace under the overlay until the overlay has left.
// It also owns the window-wide pieces every screen shares: the Escape listener and the toasts.

import { useEffect, useMemo } from 'react';
import type { SessionCheck } from '../data/sessionCheck';
import { StoreProvider } from '../lib/store/StoreProvider';
import { Toaster } from '../lib/ui/toast';
import { installEscapeKey } from '../lib/ui/useEscapeClose';
import { ControlWorkspace } from '../live/ControlWorkspace';
import { invokeCommand, isShell } from '../platform/bridge';
import { StartupOverlay } from '../shell/startup/StartupOverlay';
import { AccountGate } from '../shell/account/AccountGate';
import { probeProject } from '../data/backend/probeProject';
import { controlServices, type ControlServices } from './controlPorts';
import { useStartup, useStartupActions } from '../shell/startup/useStartup';
import { createControlStore } from './store/createControlStore';

declare global {
  interface Window {
    /** When the root mounted (ms since the epoch); start-up tests compare it with the host's clock. */
    __hinovaMountedAt?: number;
    /** The window's store, for end-to-end tests that drive library operations before their screens exist. */
    __hinovaStore?: ReturnType<typeof createControlStore>;
  }
}

export interface AppRootProps {
  /** Where the first session answer comes from; the window's backend client unless a test gives one. */
  checkSession?: SessionCheck;
  /** The account and library services; the real ones unless a test gives its own. */
  services?: ControlServices;
}

export function AppRoot({ checkSession, services }: AppRootProps) {
  const store = useMemo(() => {
    const real = services ?? controlServices();
    return createControlStore({
      startup: { checkSession: checkSession ?? real.checkSession, closeSplash: isShell() ? () => invokeCommand('close_splashscreen') : null },
      account: { connection: real.connection, storage: real.storage, probe: probeProject, restart: () => window.location.reload() },
      library: { resources: real.libraryResources },
    });
  }, [checkSession, services]);
  useEffect(() => installEscapeKey(window), []);
  useEffect(() => {
    window.__hinovaStore = store;
  }, [store]);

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
      {answered && (
        <AccountGate>
          <ControlWorkspace />
        </AccountGate>
      )}
      {overlayPhase !== 'removed' && <StartupOverlay phase={overlayPhase} />}
    </div>
  );
}
