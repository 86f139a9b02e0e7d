// Songs made from what the add-song dialog hands over: a search result of the lyrics service, or
// an entry of a setlist resolved against the library; and the one lookup of a library song that
// every flow bringing a song in uses. Pure; `now` is an input.
import type { LyricsRecord } from '../../data/lyrics/lyricsRecord';
import { isSameSong } from '../../data/sameSong';
import type { ItemId, LyricsFields, SetlistEntry, Song } from '../../model/records';
import { sameItemId } from '../control/liveWorld';
import { splitLyricsIntoSlides } from '../lyricsToSlides';

export const LYRICS_PROVIDER = 'lrclib';
export const YEAR_NOT_GIVEN = 'Não informado';

/** A song before it has a library id (it may carry one: a library song or a stub keeps its own). */
export interface SongDraft extends Partial<LyricsFields> {
  id?: ItemId;
  title: string;
  artist: string;
  updatedAt?: string;
}

/** "IMPORTAR LETRA": the record's fields, its title slide and its plain lyrics cut at `linesPerSlide`. */
export function songFromSearchRecord(record: LyricsRecord, linesPerSlide: number, now: number): SongDraft {
  const title = record.trackName ?? '';
  const artist = record.artistName ?? '';
  const song: SongDraft = {
    title,
    artist,
    apiProvider: LYRICS_PROVIDER,
    fetchedAt: now,
    composer: artist,
    year: YEAR_NOT_GIVEN,
    slides: [`${title}\n${artist}`, ...splitLyricsIntoSlides(record.plainLyrics ?? '', linesPerSlide)],
  };
  if (record.id !== undefined) song.apiId = String(record.id);
  if (record.duration !== undefined) song.duration = record.duration;
  if (typeof record.albumName === 'string') song.albumName = record.albumName;
  return song;
}

/** What a library song is looked up by; each way is tried only when the probe carries it. */
export interface SongProbe {
  id?: ItemId;
  apiId?: string | number;
  title?: string;
  artist?: string;
}

/** A field that holds something besides blanks. */
export const hasText = (value: unknown) => value !== undefined && value !== null && String(value).trim() !== '';

/** The library's song with the probe's id, else with its apiId, else with its title and artist (any case). */
export function findLibrarySong(songs: readonly Song[], probe: SongProbe): Song | null {
  const byId = hasText(probe.id) ? songs.find((song) => sameItemId(song.id, probe.id)) : undefined;
  const byApi = byId ?? (hasText(probe.apiId) ? songs.find((song) => hasText(song.apiId) && String(song.apiId) === String(probe.apiId)) : undefined);
  return byApi ?? songs.find((song) => isSameSong({ title: song.title, artist: song.artist }, { title: probe.title, artist: probe.artist })) ?? null;
}

/** "Importar": the library's copy of a setlist entry, else a stub the lyrics service fills later. */
export function resolveSetlistEntry(entry: SetlistEntry, songs: readonly Song[]): SongDraft {
  return findLibrarySong(songs, { apiId: entry.apiId, title: entry.title, artist: entry.artist }) ?? setlistEntryStub(entry);
}

/** A song without lyrics standing for a setlist entry; the lyrics service fills it later. */
export function setlistEntryStub(entry: SetlistEntry): SongDraft {
  // An entry's own id is a track of the lyrics service only when the entry came from it; a song
  // typed by hand keeps no service id, else its stub would fetch whatever track has that number.
  const fromService = entry.apiProvider === LYRICS_PROVIDER;
  const apiId = entry.apiId || (fromService ? String(entry.id) : undefined);
  return {
    title: entry.title,
    artist: entry.artist,
    slides: [],
    apiProvider: entry.apiProvider || LYRICS_PROVIDER,
    ...(apiId ? { apiId } : {}),
  };
}
