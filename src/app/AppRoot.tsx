// The control window's application root: it makes the one application store with the real
// ports, starts the splash hand-over when it mounts, draws only the start-up overlay while the
// session check is pending, then the title bar and, below it, the login screen or the workspace
// until the overlay has left. It also owns the window-wide pieces every screen shares: the
// title bar, the window's keys, the Escape listener and the toasts.

import { useEffect, useMemo, useState, type ComponentType } from 'react';
import { probeProject } from '../data/backend/probeProject';
import { readChangelogSeen, writeChangelogSeen } from '../data/changelogSeen';
import type { SessionCheck } from '../data/sessionCheck';
import { StoreProvider } from '../lib/store/StoreProvider';
import { notify, Toaster } from '../lib/ui/toast';
import { bibleSources } from '../bible/programSources';
import { installEscapeKey } from '../lib/ui/useEscapeClose';
import { ControlWorkspace } from '../live/ControlWorkspace';
import { NewScheduleDialog } from '../live/schedules/NewScheduleDialog';
import { OpenScheduleDialog } from '../live/schedules/OpenScheduleDialog';
import { SetlistScreens } from '../live/setlists/SetlistScreens';
import { useSetlistScreens } from '../live/setlists/useSetlistScreens';
import { useRootKeys } from '../live/keys/useRootKeys';
import { useSongEditorActions } from '../live/songEditor/useSongEditor';
import { useProjectionControl } from './useProjectionControl';
import { invokeCommand, isShell } from '../platform/bridge';
import { showMessage } from '../platform/dialogs';
import { AccountGate } from '../shell/account/AccountGate';
import { ProfileMenu as AccountProfileMenu } from '../shell/account/ProfileMenu';
import { StartupOverlay } from '../shell/startup/StartupOverlay';
import { useStartup, useStartupActions } from '../shell/startup/useStartup';
import { ControlTitleBar } from '../shell/titleBar/ControlTitleBar';
import { checkSiteForUpdate } from '../shell/titleBar/siteUpdateCheck';
import { useTitleBarActions } from '../shell/titleBar/useTitleBar';
import type { ProfileMenuProps } from '../shell/titleBar/TopBar';
import type { UpdateCheck } from '../shell/titleBar/useUpdateNotice';
import { controlServices, type ControlServices } from './controlPorts';
import { windowLocalMedia } from './localMediaPorts';
import { portablePorts } from './portablePorts';
import { MediaBrowser } from '../shell/media/MediaBrowser';
import { MediaLibraryProvider } from '../shell/media/MediaLibraryProvider';
import { MediaSidebar } from '../shell/media/MediaSidebar';
import { useMenuActions } from './menuActions';
import { useAddressSchedule } from '../live/portable/useAddressSchedule';
import { usePortableFileActions } from '../live/portable/usePortableFile';
import { createControlStore } from './store/createControlStore';
import { remotePorts } from './remotePorts';
import type { ProjectionPorts } from '../live/projection/projectionSlice';
import { projectionPorts } from '../shell/outputs/projectionPorts';
import { wideScreenPorts } from '../shell/wideScreen/wideScreenPorts';
import { WideScreenDialog } from '../shell/wideScreen/WideScreenDialog';
import { useWideScreen, useWideScreenActions } from '../shell/wideScreen/useWideScreen';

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
  /** The projection controller's effects; the real channel, windows and monitors by default. */
  projection?: () => ProjectionPorts;
  /** The title bar's update check; the product site's by default. */
  checkForUpdate?: UpdateCheck;
  /** The profile button and menu of the title bar; the account's by default. */
  ProfileMenu?: ComponentType<ProfileMenuProps>;
}

export function AppRoot({
  checkSession,
  services,
  projection = projectionPorts,
  checkForUpdate = checkSiteForUpdate,
  ProfileMenu = AccountProfileMenu,
}: AppRootProps) {
  const store = useMemo(() => {
    const real = services ?? controlServices();
    return createControlStore({
      startup: { checkSession: checkSession ?? real.checkSession, closeSplash: isShell() ? () => invokeCommand('close_splashscreen') : null },
      titleBar: { readChangelogSeen, writeChangelogSeen },
      account: { connection: real.connection, storage: real.storage, probe: probeProject, restart: () => window.location.reload() },
      library: { resources: real.libraryResources },
      projection: projection(),
      wideScreen: wideScreenPorts(),
      live: { showError: (message) => void showMessage(message, { kind: 'error' }) },
      bible: { sources: bibleSources, notifyError: (message) => notify.error(message) },
      portable: portablePorts(),
      remote: remotePorts(real),
    });
  }, [checkSession, services, projection]);
  useProjectionControl(store);
  useEffect(() => installEscapeKey(window), []);
  useEffect(() => {
    // Only a test driver reaches the store from outside; an operator's page never exposes it.
    if (navigator.webdriver) window.__hinovaStore = store;
  }, [store]);

  return (
    <StoreProvider store={store}>
      <ControlWindow checkForUpdate={checkForUpdate} ProfileMenu={ProfileMenu} />
      <Toaster />
    </StoreProvider>
  );
}

const MEDIA_SLOTS = { sidebar: <MediaSidebar />, browser: <MediaBrowser /> };

function ControlWindow({ checkForUpdate, ProfileMenu }: Required<Pick<AppRootProps, 'checkForUpdate'>> & Pick<AppRootProps, 'ProfileMenu'>) {
  const { begin } = useStartupActions();
  const [schedulesOpen, setSchedulesOpen] = useState(false);
  const [newScheduleOpen, setNewScheduleOpen] = useState(false);
  const openSchedules = () => setSchedulesOpen(true);
  const openNewSchedule = () => setNewScheduleOpen(true);
  const setlists = useSetlistScreens();
  const menuActions = useMenuActions({ openSchedules, openNewSchedule, newSetlist: setlists.doors.newSetlist, mySetlists: setlists.doors.mySetlists });
  useRootKeys(menuActions.onSaveSchedule);
  const { openFeedback } = useTitleBarActions();
  const songEditor = useSongEditorActions();
  const answered = useStartup((state) => state.sessionAnswer !== null);
  const overlayPhase = useStartup((state) => state.overlayPhase);
  const media = useMemo(windowLocalMedia, []);
  const wideScreenOn = useWideScreen((state) => state.on);
  const wideScreen = useWideScreenActions();

  useEffect(() => {
    window.__hinovaMountedAt = Date.now();
    return begin();
  }, [begin]);
  useAddressSchedule();
  const { ensureFolders } = usePortableFileActions();
  useEffect(() => {
    void ensureFolders();
  }, [ensureFolders]);

  return (
    <div className="fixed inset-0 bg-ground text-white">
      {answered && (
        <>
          <ControlTitleBar operations={menuActions} checkForUpdate={checkForUpdate} ProfileMenu={ProfileMenu} />
          <div className="absolute inset-x-0 top-10 bottom-0">
            <AccountGate>
              <MediaLibraryProvider media={media}>
                <ControlWorkspace
                  onOpenSchedules={openSchedules}
                  onNewSchedule={openNewSchedule}
                  onNewSetlist={setlists.doors.newSetlist}
                  onFeedback={openFeedback}
                  onEditLyrics={songEditor.open}
                  onSaveAsSetlist={setlists.doors.saveAsSetlist}
                  mediaSlots={MEDIA_SLOTS}
                  onOpenWideScreen={() => wideScreen.showDialog(true)}
                  wideScreenActive={wideScreenOn}
                />
              </MediaLibraryProvider>
              <WideScreenDialog />
              <OpenScheduleDialog open={schedulesOpen} onClose={() => setSchedulesOpen(false)} />
              <NewScheduleDialog open={newScheduleOpen} onClose={() => setNewScheduleOpen(false)} />
              <SetlistScreens screen={setlists.screen} show={setlists.show} />
            </AccountGate>
          </div>
        </>
      )}
      {overlayPhase !== 'removed' && <StartupOverlay phase={overlayPhase} />}
    </div>
  );
}
