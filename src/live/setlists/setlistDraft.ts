// The setlist editor's rules: entries from a lyrics search result or from the open schedule's
// songs, the chosen list, and the record a save writes. Pure; time and ids are inputs.
import type { LyricsRecord } from '../../data/lyrics/lyricsRecord';
import { isoTime, type LyricsItem, type ScheduleItem, type Setlist, type SetlistEntry } from '../../model/records';
import { isSongItem } from '../control/liveWorld';
import { LYRICS_PROVIDER } from '../songs/songRecords';

/** What the editor works on: a saved setlist, one made from a schedule, or a new one. */
export interface SetlistDraft {
  id?: string;
  name: string;
  songs: SetlistEntry[];
  createdAt?: string;
}

/** The results shown under "Buscar Letras". */
export const SEARCH_RESULTS_SHOWN = 15;

/** A search result as an entry: the record id, and the same id as text for the service. */
export function entryFromSearch(record: LyricsRecord): SetlistEntry | null {
  if (record.id === undefined) return null;
  return { id: record.id, title: record.trackName ?? '', artist: record.artistName ?? '', apiId: String(record.id), apiProvider: LYRICS_PROVIDER };
}

/** The list with the entry at the end, unless an entry of that id is already chosen. */
export function withEntry(songs: readonly SetlistEntry[], entry: SetlistEntry): SetlistEntry[] {
  return songs.some((song) => String(song.id) === String(entry.id)) ? [...songs] : [...songs, entry];
}

/** "Salvar como Setlist": the schedule's songs (not its passages or media) under "<name> - Setlist". */
export function draftFromSchedule(scheduleName: string, items: readonly ScheduleItem[], id: string): SetlistDraft {
  const songs = (items.filter(isSongItem) as LyricsItem[]).map((item) => {
    const entry: SetlistEntry = { id: item.id, title: item.title, artist: item.artist, isEdited: item.isEdited === true };
    if (item.apiProvider !== undefined) entry.apiProvider = item.apiProvider;
    if (item.apiId !== undefined) entry.apiId = item.apiId;
    return entry;
  });
  return { id, name: `${scheduleName} - Setlist`, songs };
}

/** The record a save writes; null while the name is blank (such a setlist is never saved). */
export function setlistToSave(draft: SetlistDraft, newId: () => string, now: number): Setlist | null {
  if (draft.name.trim() === '') return null;
  const time = isoTime(now);
  return { id: draft.id ?? newId(), name: draft.name, songs: draft.songs, createdAt: draft.createdAt ?? time, updatedAt: time };
}

/** The list with the entry `movedId` taken to the place of `targetId`. */
export function movedEntry(songs: readonly SetlistEntry[], movedId: string, targetId: string): SetlistEntry[] {
  const from = songs.findIndex((song) => String(song.id) === movedId);
  const to = songs.findIndex((song) => String(song.id) === targetId);
  if (from < 0 || to < 0) return [...songs];
  const next = [...songs];
  next.splice(to, 0, ...next.splice(from, 1));
  return next;
}
