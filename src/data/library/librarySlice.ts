// The working set as a slice of the application store, with the operations that change the
// library and their cloud writes. The synchronisation engine (src/data/sync) is made when the
// first user signs in, from the ports the root gives: the backend, the local store, the
// connectivity and the timers.
import type { SliceDefinition } from '../../lib/store/slice';
import type { ItemId, Schedule, ScheduleItem, Setlist, Song } from '../../model/records';
import type { Theme } from '../../model/theme';
import type { Session } from '../sessionCheck';
import type { LocalStore } from '../localStore/localStore';
import { isValidUserId } from '../localStore/localStore';
import { commitWorkingItems } from '../stamping';
import { withSetlistSongs } from '../setlistIntoSchedule';
import type { SyncBackend } from '../sync/syncBackend';
import { SONG_SAVE_MESSAGE, SyncEngine, type Connectivity, type Timers } from '../sync/syncEngine';
import { uploadMedia } from '../sync/mediaUpload';
import { emptyWorkingSet, openSchedule, type WorkingSet } from '../sync/workingSet';
import { pushRecent, removeRecent } from '../localStore/recentList';
import type { RecentSource } from '../recentSearch';
import { withEditedSong, type EditedRecord } from './editedSong';

export interface LibraryResources {
  backend: SyncBackend | null;
  store: LocalStore;
  connectivity: Connectivity;
}

export interface LibraryPorts {
  resources(): Promise<LibraryResources>;
  timers?: Timers;
  /** Fills the lyrics of working items that lack them (the lyrics search's job); `message` names the caller in its log. */
  fillLyrics?(message: string, reuseLibrary: boolean): void;
}

export interface LibraryActions {
  /** Follows the account: a new user loads, none empties the working set. */
  sessionChanged(session: Session | null): Promise<void>;
  /** Sign-out: the user's library keys go, except records the cloud has not confirmed. */
  clearForSignOut(userId: string): void;
  saveSong(song: Song): void;
  /**
   * The lyrics editor's save: the song stamped as edited replaces the library song and the open
   * schedule's item of its id; both reach the local store before the song and the schedule are
   * sent.
   */
  saveEditedSong(song: EditedRecord): void;
  deleteSong(id: number | string): Promise<void>;
  /**
   * Saves a setlist; with a schedule id its songs are also appended to that schedule (the ones it
   * lacks), and the schedule is sent when it is not local and the device is online.
   */
  saveSetlist(setlist: Setlist, scheduleId?: string): void;
  deleteSetlist(id: string): Promise<void>;
  saveSchedule(schedule: Schedule, options?: { create?: boolean }): void;
  deleteSchedule(id: string): Promise<void>;
  openSchedule(id: string): void;
  /**
   * Opens a schedule read from a file: it replaces the one of its id (or goes first) with its
   * deletion forgotten, and is opened as any other.
   */
  openImported(schedule: Schedule): void;
  /** Where the schedule was last saved; its stamp does not move. */
  recordFilePath(scheduleId: string, path: string): void;
  /** Back to the welcome screen; the schedule's record stays as last written. */
  closeSchedule(): void;
  /** The item the operator looks at (not what is on the air). */
  selectItem(id: ItemId | null): void;
  /** The opening's lyrics filling ended: the autosave may run a second later. */
  openingFinished(): void;
  /** An operator change of the open schedule's items; the schedule takes the whole list. */
  changeItems(items: ScheduleItem[]): void;
  /** Lyrics filled in the background: the working items change, the schedule's stamp does not. */
  fillItems(operation: (items: ScheduleItem[]) => ScheduleItem[]): void;
  /** An item edited on the live screen goes to the cloud song table (any kind of item). */
  saveItemToCloud(id: ItemId): void;
  setTheme(theme: Theme): void;
  /** A theme operation's result in one change; the open schedule's items follow its record. */
  applyThemeChange(change: ThemeChange): void;
  /** A song was used: it goes first in the recent list (kept per user, or "guest"). */
  useRecent(song: RecentSource): void;
  forgetRecent(id: ItemId): void;
  uploadMedia(file: Blob & { name: string }): Promise<string>;
  /** Resolves when no load runs and every write has ended. */
  idle(): Promise<void>;
}

/** The records a theme operation replaced; absent ones are untouched. */
export interface ThemeChange {
  workingTheme?: Theme;
  schedule?: Schedule;
  song?: Song;
}

const defaultTimers: Timers = { set: (callback, ms) => setTimeout(callback, ms), clear: (handle) => clearTimeout(handle as number) };

function replaceOrAppend<T extends { id: string | number }>(list: readonly T[], record: T): T[] {
  const index = list.findIndex((old) => String(old.id) === String(record.id));
  return index >= 0 ? list.map((old, position) => (position === index ? record : old)) : [...list, record];
}

export const librarySlice: SliceDefinition<'library', WorkingSet, LibraryActions, LibraryPorts> = {
  key: 'library',
  initial: emptyWorkingSet(),
  actions: ({ get, update, now }, ports) => {
    let engine: SyncEngine | null = null;
    let resources: LibraryResources | null = null;
    const ready = ports.resources().then((loaded) => {
      resources = loaded;
      engine = new SyncEngine({
        backend: loaded.backend,
        store: loaded.store,
        connectivity: loaded.connectivity,
        timers: ports.timers ?? defaultTimers,
        now,
        get,
        update,
        fillLyrics: ports.fillLyrics,
      });
      return engine;
    });
    const commit = (operation: (set: WorkingSet) => WorkingSet) => (engine ? engine.commit(operation) : update(operation));
    const signedIn = () => get().userId !== null;

    const actions: LibraryActions = {
      async sessionChanged(session) {
        const sync = await ready;
        const userId = session?.user.id;
        if (isValidUserId(userId)) {
          if (userId === get().userId) return;
          sync.stop();
          update(() => ({ ...emptyWorkingSet(), userId }));
          await sync.signedIn(userId);
        } else if (get().userId !== null) {
          sync.stop();
          update(() => emptyWorkingSet());
        }
      },
      clearForSignOut(userId) {
        resources?.store.clearUserData(userId, engine?.unsentRecords() ?? {});
        engine?.stop();
        update(() => emptyWorkingSet());
      },
      saveSong(song) {
        commit((set) => ({ ...set, songs: replaceOrAppend(set.songs, song) }));
        if (signedIn()) void engine?.send('songs', song.id, { message: SONG_SAVE_MESSAGE });
      },
      saveEditedSong(edited) {
        let result: ReturnType<typeof withEditedSong> | null = null;
        commit((set) => {
          result = withEditedSong(set, edited, now());
          return result.set;
        });
        const { inLibrary, scheduleId } = result!;
        if (!signedIn()) return;
        if (inLibrary) void engine?.send('songs', edited.id, { message: SONG_SAVE_MESSAGE });
        else if (scheduleId) void engine?.sendItem(edited.id);
        if (scheduleId) void engine?.send('schedules', scheduleId, { message: 'Erro ao sincronizar programação editada no autosave:', whole: true });
      },
      async deleteSong(id) {
        await (engine ? engine.delete('songs', id) : Promise.resolve(commit((set) => ({ ...set, songs: set.songs.filter((song) => String(song.id) !== String(id)) }))));
      },
      saveSetlist(setlist, scheduleId) {
        const target = get().schedules.find((schedule) => schedule.id === scheduleId);
        const schedule = target ? withSetlistSongs(target, setlist.songs, now()) : null;
        commit((set) => ({
          ...set,
          setlists: replaceOrAppend(set.setlists, setlist),
          ...(schedule && {
            schedules: set.schedules.map((entry) => (entry.id === schedule.id ? schedule : entry)),
            workingItems: set.openScheduleId === schedule.id ? schedule.songs : set.workingItems,
          }),
        }));
        if (schedule && get().openScheduleId === schedule.id) ports.fillLyrics?.('Erro ao carregar letra de música associada:', false);
        if (!signedIn()) return;
        if (schedule && !schedule.isLocal && resources?.connectivity.online()) {
          void engine?.send('schedules', schedule.id, { message: 'Erro ao sincronizar programação associada com o Supabase:' });
        }
        void engine?.send('setlists', setlist.id, { message: 'Erro ao sincronizar setlist com o Supabase:' });
      },
      async deleteSetlist(id) {
        await engine?.delete('setlists', id);
      },
      saveSchedule(schedule, options = {}) {
        commit((set) => ({
          ...set,
          schedules: options.create ? [schedule, ...set.schedules.filter((old) => old.id !== schedule.id)] : replaceOrAppend(set.schedules, schedule),
          workingItems: set.openScheduleId === schedule.id ? schedule.songs : set.workingItems,
        }));
        if (signedIn() && !schedule.isLocal && (!options.create || resources?.connectivity.online())) {
          void engine?.send('schedules', schedule.id, {
            message: options.create ? 'Erro ao sincronizar nova programação com o Supabase:' : 'Erro ao sincronizar inserção de música:',
          });
        }
      },
      async deleteSchedule(id) {
        await engine?.delete('schedules', id, { whenOffline: 'wait' });
      },
      openSchedule(id) {
        // An unknown id opens nothing, so it must not hold the autosave back either: only the end
        // of an opening's lyrics fill lifts the hold.
        if (!get().schedules.some((entry) => entry.id === id)) return;
        engine?.openingStarted();
        commit((set) => {
          const schedule = set.schedules.find((entry) => entry.id === id);
          if (!schedule) return set;
          return {
            ...set,
            openScheduleId: id,
            openings: set.openings + 1,
            theme: schedule.theme,
            workingItems: [...schedule.songs],
            selectedItemId: schedule.songs[0]?.id ?? null,
          };
        });
      },
      openImported(schedule) {
        engine?.forgetDeletion('schedules', schedule.id);
        commit((set) => ({ ...set, schedules: [schedule, ...set.schedules.filter((old) => old.id !== schedule.id)] }));
        actions.openSchedule(schedule.id);
      },
      recordFilePath(scheduleId, path) {
        if (engine) engine.recordFilePath(scheduleId, path);
        else update((set) => ({ ...set, schedules: set.schedules.map((entry) => (entry.id === scheduleId ? { ...entry, localFilePath: path } : entry)) }));
      },
      closeSchedule() {
        commit((set) => ({ ...set, openScheduleId: null, workingItems: [], selectedItemId: null }));
      },
      selectItem(id) {
        update((set) => ({ ...set, selectedItemId: id }));
      },
      openingFinished() {
        engine?.openingFinished();
      },
      changeItems(items) {
        commit((set) => {
          const open = openSchedule(set);
          if (!open) return { ...set, workingItems: items };
          const schedule = commitWorkingItems(open, items, now());
          return { ...set, workingItems: items, schedules: set.schedules.map((entry) => (entry.id === open.id ? schedule : entry)) };
        });
      },
      fillItems(operation) {
        const fill = (set: WorkingSet) => ({ ...set, workingItems: operation(set.workingItems) });
        if (engine) engine.commit(fill, 'system');
        else update(fill);
      },
      saveItemToCloud(id) {
        if (signedIn()) void engine?.sendItem(id);
      },
      setTheme(theme) {
        commit((set) => ({ ...set, theme }));
      },
      applyThemeChange({ workingTheme, schedule, song }) {
        commit((set) => ({
          ...set,
          theme: workingTheme ?? set.theme,
          songs: song ? replaceOrAppend(set.songs, song) : set.songs,
          ...(schedule && {
            schedules: replaceOrAppend(set.schedules, schedule),
            workingItems: set.openScheduleId === schedule.id ? schedule.songs : set.workingItems,
          }),
        }));
        if (song && signedIn()) void engine?.send('songs', song.id, { message: SONG_SAVE_MESSAGE });
      },
      useRecent(song) {
        if (!resources) return;
        const recent = pushRecent(resources.store, get().userId, get().recent, song, now());
        update((set) => ({ ...set, recent }));
      },
      forgetRecent(id) {
        if (!resources) return;
        const recent = removeRecent(resources.store, get().userId, get().recent, id);
        update((set) => ({ ...set, recent }));
      },
      async uploadMedia(file) {
        await ready;
        return uploadMedia(resources!.backend, file);
      },
      async idle() {
        await (await ready).idle();
      },
    };
    return actions;
  },
};
