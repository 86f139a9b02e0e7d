// Saving a setlist together with a schedule: its songs are appended to the schedule as lyrics
// items, except the ones the schedule already holds. Entries carry no lyrics; the items get them
// when they are filled (the lyrics search's job).
import type { ItemId, LyricsItem, Schedule, ScheduleItem, SetlistEntry } from '../model/records';
import { newItemId, type Random } from './ids';
import { isSameSong } from './sameSong';
import { isoTime } from '../model/records';
import { commitWorkingItems } from './stamping';

const RANDOM_ID_LIMIT = 1_000_000;

/**
 * A numeric id keeps; a text id becomes the number its digits form, or a random one without
 * digits. The result may still be unusable (too many digits for an exact number, or taken):
 * withSetlistSongs decides.
 */
export function entryItemId(id: ItemId, random: Random = Math.random): number {
  if (typeof id === 'number' && Number.isFinite(id)) return id;
  const digits = String(id ?? '').replace(/\D/g, '');
  return digits ? Number(digits) : Math.floor(random() * RANDOM_ID_LIMIT);
}

/**
 * The schedule with the setlist's songs it lacks appended (same apiId, or same title and artist
 * ignoring case, counts as held) and stamped as changed. An id already taken in the schedule, or
 * one that is no exact whole number, is replaced by a fresh one, so ids stay unique within it.
 */
export function withSetlistSongs(schedule: Schedule, entries: readonly SetlistEntry[], now: number, random: Random = Math.random): Schedule {
  const songs: ScheduleItem[] = [...schedule.songs];
  const taken = new Set(songs.map((item) => String(item.id)));
  for (const entry of entries) {
    if (songs.some((item) => isSameSong(item as LyricsItem, entry))) continue;
    let id = entryItemId(entry.id, random);
    // 0 counts as no id at all (the next load would give the item another), and a number past
    // the exact range would not read back as itself from the schedule's text.
    if (id === 0 || !Number.isSafeInteger(id) || taken.has(String(id))) id = newItemId(songs, now, random);
    taken.add(String(id));
    const item: LyricsItem = { id, title: entry.title, artist: entry.artist, slides: [], updatedAt: isoTime(now) };
    if (entry.apiProvider !== undefined) item.apiProvider = entry.apiProvider;
    if (entry.apiId !== undefined) item.apiId = entry.apiId;
    songs.push(item);
  }
  return commitWorkingItems(schedule, songs, now);
}
