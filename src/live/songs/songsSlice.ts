// Songs and their lyrics as a slice of the application store: the add-song dialog's opening, the
// add-song and add-several flows, the lyrics fetched in the background (for an added item, for a
// schedule's items, for a selected item whose cached lyrics expired), the web search the
// dialog runs and the insert of a recent song into a schedule. The library's working set stays the one copy; this slice writes through the
// library's and the live control's actions.
import type { LibraryActions } from '../../data/library/librarySlice';
import type { LyricsClient } from '../../data/lyrics/lyricsClient';
import type { LyricsRecord } from '../../data/lyrics/lyricsRecord';
import type { WorkingSet } from '../../data/sync/workingSet';
import type { SliceDefinition } from '../../lib/store/slice';
import type { ItemId, RecentSearch } from '../../model/records';
import { commitWorkingItems } from '../../data/stamping';
import type { LiveActions } from '../control/liveSlice';
import { sameItemId } from '../control/liveWorld';
import { effectiveLinesPerSlide } from '../linesPerSlide';
import { planAddSongs, type AddRequest } from './addSongs';
import {
  fetchFilledLyrics, lacksServiceLyrics, librarySongsFilled, mergeFilledLyrics, resolveMissingLyrics, slideFetcher, type FilledLyrics,
} from './backgroundLyrics';
import type { SongDraft } from './songRecords';
import { heldSong, insertedItem, needsLyricsFetch, type InsertedLyrics, type InsertOutcome } from '../schedules/songDetails';

export interface SongsState {
  /** The add-song dialog's opening number; null while it is closed. */
  addSongId: number | null;
}

export interface SongsPorts {
  client: LyricsClient;
  library(): WorkingSet;
  libraryActions: Pick<LibraryActions, 'saveSong' | 'saveSchedule' | 'changeItems' | 'fillItems' | 'useRecent'>;
  live: Pick<LiveActions, 'selectItem'>;
  log?: Pick<Console, 'error'>;
}

export interface FillRequest {
  /** Logged with each failure, naming the caller. */
  message: string;
  reuseLibrary: boolean;
}

export interface SongsActions {
  openAddSong(): void;
  closeAddSong(): void;
  /** The add-song flow; `typed` for a song of the "Manual" tab (always a new song). */
  addSong(song: SongDraft, options?: { typed?: boolean }): void;
  addSongs(songs: readonly SongDraft[]): void;
  searchLyrics(query: string, signal: AbortSignal): Promise<LyricsRecord[]>;
  /** Lyrics for one item (and the library), logged silently on failure. */
  fetchLyricsForItem(itemId: ItemId, apiId: string, updateLibrary: boolean): Promise<void>;
  /** Per-item lyrics for the items that lack them; callers merge them by id. */
  fillMissingLyrics(items: Parameters<typeof resolveMissingLyrics>[0], request: FillRequest): Promise<FilledLyrics[]>;
  /** Fills the open schedule's items that lack lyrics, merged into the items as they are then. */
  fillWorkingItems(request: FillRequest): Promise<void>;
  /** The working set changed: refetch the selected item's expired lyrics, once per selection. */
  follow(): void;
  /**
   * A recent song appended to a schedule (its lyrics fetched first when it has none); null when
   * the schedule is gone, a duplicate when it already holds the song.
   */
  insertIntoSchedule(song: RecentSearch, scheduleId: string): Promise<InsertOutcome | null>;
}

const FETCH_FOR_ITEM_MESSAGE = 'Erro ao carregar letra silenciosamente:';
const EXPIRED_REFRESH_MESSAGE = 'Erro ao buscar letra expirada na LRC Lib:';
const INSERT_LYRICS_MESSAGE = 'Erro ao carregar letras antes de inserir na programação:';

export const songsSlice: SliceDefinition<'songs', SongsState, SongsActions, SongsPorts> = {
  key: 'songs',
  initial: { addSongId: null },
  actions: ({ update, now }, ports) => {
    const log = ports.log ?? console;
    const linesPerSlide = () => effectiveLinesPerSlide(null, ports.library().theme);
    let openings = 0;
    // The expired refresh: the selection it last looked at and the items already asked for
    // during that selection (a record without lyrics must not be asked for in a loop).
    let refreshSelection: ItemId | null = null;
    const askedThisSelection = new Set<string>();
    // Background fetches of one track share one request: opening a schedule fills its items while
    // the refresh looks at the selected one, and both want the same track.
    const inFlight = new Map<string, Promise<LyricsRecord>>();
    const background: Pick<LyricsClient, 'get'> = {
      get(apiId) {
        let request = inFlight.get(apiId);
        if (!request) {
          request = ports.client.get(apiId).finally(() => inFlight.delete(apiId));
          inFlight.set(apiId, request);
        }
        return request;
      },
    };
    const fetchSlides = slideFetcher(background, linesPerSlide);

    // Item ids repeat across schedules (templates number theirs from 1): lyrics asked for one
    // schedule are merged only while it is still the open one, never into another opened meanwhile.
    function fillWhileOpen(scheduleId: string | null, filled: FilledLyrics[]): void {
      if (filled.length > 0 && ports.library().openScheduleId === scheduleId) ports.libraryActions.fillItems((items) => mergeFilledLyrics(items, filled));
    }

    async function fetchLyricsForItem(itemId: ItemId, apiId: string, updateLibrary: boolean): Promise<void> {
      const scheduleId = ports.library().openScheduleId;
      try {
        const filled = await fetchFilledLyrics(fetchSlides, itemId, apiId, now);
        if (!filled) return;
        fillWhileOpen(scheduleId, [filled]);
        for (const song of librarySongsFilled(ports.library().songs, { itemId, apiId, updateLibrary }, filled.slides, filled.fetchedAt)) {
          ports.libraryActions.saveSong(song);
        }
      } catch (error) {
        log.error(FETCH_FOR_ITEM_MESSAGE, error);
      }
    }

    function add(requests: readonly AddRequest[]): void {
      const set = ports.library();
      const plan = planAddSongs({ songs: set.songs, items: set.workingItems, scheduleOpen: set.openScheduleId !== null }, requests, now());
      for (const song of plan.newSongs) ports.libraryActions.saveSong(song);
      if (plan.items.length !== set.workingItems.length) ports.libraryActions.changeItems(plan.items);
      if (plan.selectId !== null) ports.live.selectItem(plan.selectId, 0);
      update((s) => ({ ...s, addSongId: null }));
      for (const song of plan.used) ports.libraryActions.useRecent(song);
      for (const fetch of plan.fetches) void fetchLyricsForItem(fetch.itemId, fetch.apiId, fetch.updateLibrary);
    }

    const fillMissingLyrics: SongsActions['fillMissingLyrics'] = (items, request) =>
      resolveMissingLyrics(items, ports.library().songs, fetchSlides, { ...request, now, log });

    function refreshExpired(): void {
      const set = ports.library();
      if (!sameItemId(set.selectedItemId, refreshSelection)) askedThisSelection.clear();
      refreshSelection = set.selectedItemId;
      const item = set.workingItems.find((candidate) => sameItemId(candidate.id, set.selectedItemId));
      if (!item || !lacksServiceLyrics(item)) return;
      const apiId = String((item as { apiId?: string }).apiId);
      const key = String(item.id);
      if (askedThisSelection.has(key)) return;
      askedThisSelection.add(key);
      const scheduleId = set.openScheduleId;
      void fetchFilledLyrics(fetchSlides, item.id, apiId, now)
        .then((filled) => filled && fillWhileOpen(scheduleId, [filled]))
        .catch((error: unknown) => log.error(EXPIRED_REFRESH_MESSAGE, error));
    }

    // The schedule and its items as they are now: the open one's working items (lyrics filled in
    // the background live only there), another's stored items.
    function insertTarget(scheduleId: string) {
      const set = ports.library();
      const schedule = set.schedules.find((entry) => entry.id === scheduleId);
      if (!schedule) return null;
      return { schedule, items: set.openScheduleId === scheduleId ? set.workingItems : schedule.songs };
    }

    async function insertIntoSchedule(song: RecentSearch, scheduleId: string): Promise<InsertOutcome | null> {
      const before = insertTarget(scheduleId);
      if (!before) return null;
      const outcome = (kind: InsertOutcome['kind'], scheduleName: string): InsertOutcome => ({ kind, title: song.title, scheduleName });
      if (heldSong(before.items, song)) return outcome('duplicate', before.schedule.name);
      ports.libraryActions.useRecent(song);
      const lyrics: InsertedLyrics = { slides: song.slides };
      if (needsLyricsFetch(song)) {
        try {
          lyrics.slides = await fetchSlides(song.apiId!);
          lyrics.fetchedAt = now();
        } catch (error) {
          log.error(INSERT_LYRICS_MESSAGE, error);
        }
      }
      // The fetch may take seconds: the schedule is read again, and an insert of the same song
      // that ended meanwhile (a second click) makes this one a duplicate.
      const target = insertTarget(scheduleId);
      if (!target) return null;
      if (heldSong(target.items, song)) return outcome('duplicate', target.schedule.name);
      const item = insertedItem(song, lyrics, target.items, now());
      ports.libraryActions.saveSchedule(commitWorkingItems(target.schedule, [...target.items, item], now()));
      return outcome('added', target.schedule.name);
    }

    return {
      openAddSong() {
        openings += 1;
        update((s) => ({ ...s, addSongId: openings }));
      },
      closeAddSong() {
        update((s) => ({ ...s, addSongId: null }));
      },
      addSong: (song, options = {}) => add([{ song, typed: options.typed }]),
      addSongs: (songs) => add(songs.map((song) => ({ song }))),
      searchLyrics: (query, signal) => ports.client.search(query, signal),
      fetchLyricsForItem,
      fillMissingLyrics,
      async fillWorkingItems(request) {
        const { openScheduleId, workingItems } = ports.library();
        fillWhileOpen(openScheduleId, await fillMissingLyrics(workingItems, request));
      },
      follow: refreshExpired,
      insertIntoSchedule,
    };
  },
};
