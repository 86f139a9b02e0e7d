// The add-song and add-several decisions, shared by every tab of the add-song dialog: a song the
// library already holds is added as a schedule copy of the library's song; any other becomes a
// new library song. Pure: the store applies the plan (library, schedule, selection, recent list,
// cloud uploads, lyrics fetches).
import { ensureUniqueIds, newItemId, type Random } from '../../data/ids';
import { isoTime, type ItemId, type ScheduleItem, type Song } from '../../model/records';
import { findLibrarySong, hasText, type SongDraft } from './songRecords';

export interface AddRequest {
  song: SongDraft;
  /**
   * Typed in the "Manual" tab: always a new song. Swapping it for a library song of the same
   * title and artist would throw away what the operator just typed.
   */
  typed?: boolean;
}

/** Lyrics to fetch once the songs are in: into that item, and into the library when asked. */
export interface LyricsFetch {
  itemId: ItemId;
  apiId: string;
  updateLibrary: boolean;
}

export interface AddPlan {
  /** The schedule's items afterwards (as they were when no schedule is open). */
  items: ScheduleItem[];
  /** New library songs, to save and upload, in order. */
  newSongs: Song[];
  /** The item to select at slide 0; null when no schedule is open. */
  selectId: ItemId | null;
  /** The songs used, for the recent list, in order. */
  used: Song[];
  fetches: LyricsFetch[];
}

export interface AddWorld {
  songs: readonly Song[];
  items: readonly ScheduleItem[];
  scheduleOpen: boolean;
}

const hasSlides = (song: { slides?: unknown[] }) => Array.isArray(song.slides) && song.slides.length > 0;
const fromService = (song: SongDraft) => hasText(song.apiProvider) && hasText(song.apiId);

/**
 * The plan for adding `requests` in order. New library ids are consecutive from one new id
 * (an id carried by a song itself is kept); schedule copies of library songs get ids after them.
 */
export function planAddSongs(world: AddWorld, requests: readonly AddRequest[], now: number, random?: Random): AddPlan {
  const decisions = requests.map((request) => ({ request, found: request.typed ? null : findLibrarySong(world.songs, request.song) }));
  let nextId = newItemId([...world.songs, ...world.items], now, random);
  const stamp = isoTime(now);
  const newSongs: Song[] = [];
  const added: ScheduleItem[] = [];
  const used: Song[] = [];
  const fetches: LyricsFetch[] = [];
  const entries = decisions.map(({ request, found }) => {
    if (found) return { found, song: found };
    const id = hasText(request.song.id) ? Number(request.song.id) : nextId++;
    const song = { ...request.song, id, updatedAt: stamp } as Song;
    newSongs.push(song);
    return { found: null, song };
  });
  const pending: Array<{ item: ScheduleItem; apiId: string; updateLibrary: boolean }> = [];
  for (const { found, song } of entries) {
    used.push(song);
    // The schedule holds its own copy, so later repairs of its ids never touch the library's song.
    const item: ScheduleItem = found ? { ...found, id: nextId++ } : { ...song };
    if (world.scheduleOpen) added.push(item);
    if (!fromService(song) || hasSlides(song)) continue;
    if (world.scheduleOpen) pending.push({ item, apiId: String(song.apiId), updateLibrary: !found });
    else if (!found) fetches.push({ itemId: song.id, apiId: String(song.apiId), updateLibrary: true });
  }
  const items = world.scheduleOpen ? ensureUniqueIds([...world.items, ...added], now, random) : [...world.items];
  for (const { item, apiId, updateLibrary } of pending) fetches.push({ itemId: item.id, apiId, updateLibrary });
  return { items, newSongs, selectId: world.scheduleOpen ? (added[0]?.id ?? null) : null, used, fetches };
}
