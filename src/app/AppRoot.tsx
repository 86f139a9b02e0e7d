// The control window's application root: it makes the one application store with the real
// ports, starts the splash hand-over when it mounts, draws only the start-up overlay while the
// session check is pending, then the workspace under the overlay until the overlay has left.
// It also owns the window-wide pieces every screen shares: the title bar above the workspace,
// the Escape listener and the toasts.

import { useEffect, useMemo, type ComponentType } from 'react';
import { readChangelogSeen, writeChangelogSeen } from '../data/changelogSeen';
import { checkSession as checkSessionOnce, type SessionCheck } from '../data/sessionCheck';
import { StoreProvider } from '../lib/store/StoreProvider';
import { Toaster } from '../lib/ui/toast';
import { installEscapeKey } from '../lib/ui/useEscapeClose';
import { ControlWorkspace } from '../live/ControlWorkspace';
import { invokeCommand, isShell } from '../platform/bridge';
import { StartupOverlay } from '../shell/startup/StartupOverlay';
import { useStartup, useStartupActions } from '../shell/startup/useStartup';
import { ControlTitleBar } from '../shell/titleBar/ControlTitleBar';
import { checkSiteForUpdate } from '../shell/titleBar/siteUpdateCheck';
import type { ProfileMenuProps } from '../shell/titleBar/TopBar';
import type { UpdateCheck } from '../shell/titleBar/useUpdateNotice';
import { useMenuActions } from './menuActions';
import { createControlStore } from './store/createControlStore';

declare global {
  interface Window {
    /** When the root mounted (ms since the epoch); start-up tests compare it with the host's clock. */
    __hinovaMountedAt?: number;
  }
}

export interface AppRootProps {
  /** Where the first session answer comes from; the account client plugs in here. */
  checkSession?: SessionCheck;
  /** The title bar's update check; the product site's by default. */
  checkForUpdate?: UpdateCheck;
  /** The account's profile button and menu for the title bar. */
  ProfileMenu?: ComponentType<ProfileMenuProps>;
}

export function AppRoot({ checkSession = checkSessionOnce, checkForUpdate = checkSiteForUpdate, ProfileMenu }: AppRootProps) {
  const store = useMemo(
    () =>
      createControlStore({
        startup: { checkSession, closeSplash: isShell() ? () => invokeCommand('close_splashscreen') : null },
        titleBar: { readChangelogSeen, writeChangelogSeen },
      }),
    [checkSession],
  );
  useEffect(() => installEscapeKey(window), []);

  return (
    <StoreProvider store={store}>
      <ControlWindow checkForUpdate={checkForUpdate} ProfileMenu={ProfileMenu} />
      <Toaster />
    </StoreProvider>
  );
}

function ControlWindow({ checkForUpdate, ProfileMenu }: Required<Pick<AppRootProps, 'checkForUpdate'>> & Pick<AppRootProps, 'ProfileMenu'>) {
  const { begin } = useStartupActions();
  const menuActions = useMenuActions();
  const answered = useStartup((state) => state.sessionAnswer !== null);
  const overlayPhase = useStartup((state) => state.overlayPhase);

  useEffect(() => {
    window.__hinovaMountedAt = Date.now();
    return begin();
  }, [begin]);

  return (
    <div className="fixed inset-0 bg-ground text-white">
      {answered && (
        <>
          <ControlTitleBar operations={menuActions} checkForUpdate={checkForUpdate} ProfileMenu={ProfileMenu} />
          <div className="absolute inset-x-0 top-10 bottom-0">
            <ControlWorkspace />
          </div>
        </>
      )}
      {overlayPhase !== 'removed' && <StartupOverlay phase={overlayPhase} />}
    </div>
  );
}
