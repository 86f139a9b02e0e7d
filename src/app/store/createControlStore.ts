// The one application store of the control window (zustand, vanilla). It composes the slices
// that the subsystem folders define and gives each slice its ports; components read it through
// the slice hooks of src/lib/store. Output windows and the broadcast page have no store: they
// only draw the frames they receive. How to add a slice: src/app/README.md.
import { createStore, type StoreApi } from 'zustand/vanilla';
import type { SliceDefinition } from '../../lib/store/slice';
import { liveSlice, type LiveActions, type LivePorts, type LiveSliceState } from '../../live/control/liveSlice';
import { slideEditsSlice, type SlideEditActions, type SlideEditsState } from '../../live/slideEdits/slideEditsSlice';
import { projectionSlice, type ProjectionActions, type ProjectionPorts, type ProjectionState } from '../../live/projection/projectionSlice';
import { startupSlice, type StartupActions, type StartupPorts, type StartupState } from '../../shell/startup/startupSlice';
import { titleBarSlice, type TitleBarActions, type TitleBarPorts, type TitleBarState } from '../../shell/titleBar/titleBarSlice';
import { accountSlice, type AccountActions, type AccountPorts, type AccountState } from '../../data/account/accountSlice';
import { librarySlice, type LibraryActions, type LibraryPorts } from '../../data/library/librarySlice';
import type { WorkingSet } from '../../data/sync/workingSet';
import { bibleSlice, type BibleActions, type BiblePorts, type BibleState } from '../../live/bible/bibleSlice';
import { songEditorSlice, type SongEditorActions, type SongEditorState } from '../../live/songEditor/songEditorSlice';
import { songsSlice, type SongsActions, type SongsPorts, type SongsState } from '../../live/songs/songsSlice';
import { programLyricsClient } from '../../data/lyrics/programLyricsClient';
import { themeGallerySlice, type ThemeGalleryActions, type ThemeGalleryState } from '../../live/themes/themeGallerySlice';
import { layoutEditorSlice, type LayoutEditorActions, type LayoutEditorState } from '../../live/layoutEditor/layoutEditorSlice';
import { wideScreenSlice, type WideScreenActions, type WideScreenState } from '../../shell/wideScreen/wideScreenSlice';
import { memoryWideScreenPorts, type WideScreenOwnPorts } from '../../shell/wideScreen/wideScreenPorts';
import { portableSlice, type PortableActions, type PortablePorts, type PortableState } from '../../data/portable/portableSlice';
import { remoteSlice, type RemoteActions, type RemotePorts, type RemoteState } from '../../data/remote/remoteSlice';
import { remoteControl } from '../../live/remote/remoteControl';
import { remoteInput } from './remoteInput';
import { remoteStateMessage, remoteStateSummary } from '../../live/remote/remoteStateMessage';

export interface ControlState {
  startup: StartupState;
  titleBar: TitleBarState;
  account: AccountState;
  library: WorkingSet;
  projection: ProjectionState;
  live: LiveSliceState;
  bible: BibleState;
  slideEdits: SlideEditsState;
  songEditor: SongEditorState;
  songs: SongsState;
  themeGallery: ThemeGalleryState;
  layoutEditor: LayoutEditorState;
  wideScreen: WideScreenState;
  portable: PortableState;
  remote: RemoteState;
}

export interface ControlActions {
  startup: StartupActions;
  titleBar: TitleBarActions;
  account: AccountActions;
  library: LibraryActions;
  projection: ProjectionActions;
  live: LiveActions;
  bible: BibleActions;
  slideEdits: SlideEditActions;
  songEditor: SongEditorActions;
  songs: SongsActions;
  themeGallery: ThemeGalleryActions;
  layoutEditor: LayoutEditorActions;
  wideScreen: WideScreenActions;
  portable: PortableActions;
  remote: RemoteActions;
}

/** Every effect the store may run, grouped by the slice that runs it. */
export interface ControlPorts {
  startup: StartupPorts;
  titleBar: TitleBarPorts;
  /** Without them the window has no account: nobody signs in (tests of other slices). */
  account?: Omit<AccountPorts, 'clearUserData'>;
  library?: LibraryPorts;
  projection: ProjectionPorts;
  /** How the live screen tells the operator an operation failed; the console unless given. */
  live?: Pick<LivePorts, 'showError'>;
  /** Where passages come from and how a failure is told; without them no passage is found. */
  bible?: Pick<BiblePorts, 'sources' | 'notifyError'>;
  /** The lyrics service; the one of this run's address unless a test gives its own. */
  songs?: Pick<SongsPorts, 'client'>;
  /** The set-up store, monitors and span window; in memory and windowless unless given. */
  wideScreen?: WideScreenOwnPorts;
  /** Files, boxes and notes of the schedule file; without them nothing is written or read. */
  portable?: Omit<PortablePorts, 'library' | 'libraryActions'>;
  /** The phone remote's channel, page address and LAN switch; without them it never starts. */
  remote?: Omit<RemotePorts, 'stateMessage' | 'stateSummary' | 'handle'>;
  /** The clock of every time stamp; Date.now unless a test fixes it. */
  now?: () => number;
}

export interface ControlStoreShape {
  state: ControlState;
  actions: ControlActions;
}

export type ControlStore = StoreApi<ControlStoreShape>;

const NO_FILES: Omit<PortablePorts, 'library' | 'libraryActions'> = {
  files: () => null,
  dialogs: { openFile: async () => null, saveFile: async () => null, confirm: async () => false },
  browser: { download: () => {}, pickFile: async () => null },
  notify: { success: () => {}, error: () => {}, progress: () => {}, progressDone: () => {} },
  media: () => null,
  timers: { set: (callback, ms) => setTimeout(callback, ms), clear: (handle) => clearTimeout(handle as number) },
};

const NO_PASSAGES: ReturnType<BiblePorts['sources']> = { fromApi: async () => [], fromCollection: async () => [] };

export function createControlStore(ports: ControlPorts): ControlStore {
  const now = ports.now ?? Date.now;
  const store = createStore<ControlStoreShape>()(() => ({
    state: {
      startup: startupSlice.initial,
      titleBar: titleBarSlice.initial,
      account: accountSlice.initial,
      library: librarySlice.initial,
      projection: projectionSlice.initial,
      live: liveSlice.initial,
      bible: bibleSlice.initial,
      slideEdits: slideEditsSlice.initial,
      songEditor: songEditorSlice.initial,
      songs: songsSlice.initial,
      themeGallery: themeGallerySlice.initial,
      layoutEditor: layoutEditorSlice.initial,
      wideScreen: wideScreenSlice.initial,
      portable: portableSlice.initial,
      remote: remoteSlice.initial,
    },
    actions: {} as ControlActions,
  }));

  function mount<K extends keyof ControlState, A, P>(slice: SliceDefinition<K, ControlState[K], A, P>, slicePorts: P): A {
    return slice.actions(
      {
        get: () => store.getState().state[slice.key],
        update: (operation) =>
          store.setState((shape) => ({ state: { ...shape.state, [slice.key]: operation(shape.state[slice.key]) } })),
        now,
      },
      slicePorts,
    );
  }

  const startup = mount(startupSlice, ports.startup);
  const titleBar = mount(titleBarSlice, ports.titleBar);
  // The library asks for lyrics when items arrive without them; the songs slice is made below.
  const fillLyrics = (message: string, reuseLibrary: boolean) => void songs.fillWorkingItems({ message, reuseLibrary });
  const library = mount(librarySlice, { resources: () => new Promise(() => {}), ...ports.library, fillLyrics });
  const account = mount(accountSlice, {
    connection: () => Promise.resolve(null),
    ...ports.account,
    clearUserData: (userId) => library.clearForSignOut(userId),
  });
  const projection = mount(projectionSlice, ports.projection);
  const live = mount(liveSlice, {
    showError: (message) => console.error(message),
    ...ports.live,
    library: () => store.getState().state.library,
    libraryActions: library,
    projection,
  });
  const bible = mount(bibleSlice, {
    sources: () => NO_PASSAGES,
    notifyError: () => {},
    ...ports.bible,
    library: () => store.getState().state.library,
    libraryActions: library,
    live,
  });
  const slideEdits = mount(slideEditsSlice, {
    live: () => store.getState().state.live,
    library: () => store.getState().state.library,
    liveActions: live,
  });
  const songEditor = mount(songEditorSlice, {
    liveActions: live,
    libraryActions: library,
    selectedItemId: () => store.getState().state.library.selectedItemId,
  });
  const songs = mount(songsSlice, {
    client: programLyricsClient(),
    ...ports.songs,
    library: () => store.getState().state.library,
    libraryActions: library,
    live,
  });
  const themeGallery = mount(themeGallerySlice, undefined);
  const layoutEditor = mount(layoutEditorSlice, undefined);
  const wideScreen = mount(wideScreenSlice, { ...(ports.wideScreen ?? memoryWideScreenPorts()), projection });
  const portable = mount(portableSlice, {
    ...(ports.portable ?? NO_FILES),
    library: () => store.getState().state.library,
    libraryActions: library,
  });
  const handle = remoteControl({
    library: () => store.getState().state.library,
    libraryActions: library,
    live,
    projection,
    fetchLyricsForItem: (itemId, apiId) => void songs.fetchLyricsForItem(itemId, apiId, false),
    now,
  });
  const remote = mount(remoteSlice, {
    transport: async () => null,
    addressFor: () => '',
    ...ports.remote,
    stateMessage: () => remoteStateMessage(remoteInput(store.getState().state)),
    stateSummary: () => remoteStateSummary(remoteInput(store.getState().state)),
    handle,
  });
  store.setState({
    actions: { startup, titleBar, account, library, projection, live, bible, slideEdits, songEditor, songs, themeGallery, layoutEditor, wideScreen, portable, remote },
  });
  followSession(store);
  followRemote(store);
  followLibrary(store);
  return store;
}

/**
 * The first answer of the start-up check hands the session to the account, whose changes then
 * drive the library (a new user loads, none empties the working set) and the phone remote.
 */
function followSession(store: ControlStore): void {
  let following = false;
  let session = store.getState().state.account.session;
  store.subscribe(({ state, actions }) => {
    if (!following && state.startup.sessionAnswer) {
      following = true;
      actions.account.follow(state.startup.sessionAnswer.session);
    }
    if (state.account.session !== session) {
      // Signing out also ends the phone remote.
      if (session && !state.account.session) actions.remote.stop();
      session = state.account.session;
      void actions.library.sessionChanged(session);
    }
  });
}

/** The phone remote sees every change: a new summary pushes its state. */
function followRemote(store: ControlStore): void {
  store.subscribe(({ actions }) => actions.remote.changed());
}

/**
 * Every change of the working set (edits, loads, other devices) reaches the live control, and a
 * new selected item starts the slide edits' history afresh. A schedule just opened gets its
 * missing lyrics before its autosave may run.
 */
function followLibrary(store: ControlStore): void {
  let library = store.getState().state.library;
  store.subscribe(({ state, actions }) => {
    if (state.library === library) return;
    const opened = state.library.openScheduleId !== null && state.library.openings !== library.openings;
    library = state.library;
    if (opened) {
      void actions.songs
        .fillWorkingItems({ message: 'Erro ao pré-carregar letra no handleOpenSchedule:', reuseLibrary: true })
        .finally(() => actions.library.openingFinished());
    }
    actions.live.follow();
    actions.slideEdits.follow();
    actions.songs.follow();
    actions.portable.follow();
  });
}
