// Lyrics fetched in the background: into the item a song was just added as, into the items of a
// schedule opened or received without them, and into a selected item whose cached lyrics expired.
// A fetch may take seconds (retries), and meanwhile the operator or another device may have
// edited, filled or removed the record, so an answer lands only on a record that still has no
// slides and is not edited, found by id in the lists as they are when it arrives.
import { isoTime, type ItemId, type ScheduleItem, type Song } from '../../model/records';
import type { SlideValue } from '../../model/slideValue';
import type { LyricsClient } from '../../data/lyrics/lyricsClient';
import { slidesFromLyricsRecord } from '../lyricsToSlides';
import { sameItemId } from '../control/liveWorld';
import { LYRICS_PROVIDER } from './songRecords';

interface LyricsHolder {
  id: ItemId;
  slides?: unknown[];
  apiProvider?: string;
  apiId?: string;
  isEdited?: boolean;
  type?: string;
}

/** Fetched lyrics for one record. */
export interface FilledLyrics {
  id: ItemId;
  slides: SlideValue[];
  fetchedAt: number;
}

const isEmpty = (record: LyricsHolder) => !Array.isArray(record.slides) || record.slides.length === 0;
const isOpen = (record: LyricsHolder) => isEmpty(record) && record.isEdited !== true;

/** A lyrics item that came from the service and has lost (or never had) its slides. */
export function lacksServiceLyrics(item: LyricsHolder): boolean {
  const isLyrics = item.type === undefined || item.type === 'lyrics';
  return isLyrics && isEmpty(item) && item.apiProvider === LYRICS_PROVIDER && typeof item.apiId === 'string' && item.apiId !== '';
}

/** The items with their fetched lyrics merged in, by id, where they are still wanted. */
export function mergeFilledLyrics<T extends LyricsHolder>(items: readonly T[], filled: readonly FilledLyrics[]): T[] {
  if (filled.length === 0) return [...items];
  return items.map((item) => {
    const found = filled.find((entry) => sameItemId(entry.id, item.id));
    return found && isOpen(item) ? { ...item, slides: found.slides, fetchedAt: found.fetchedAt } : item;
  });
}

/**
 * The library songs that take the lyrics fetched for `apiId`: when updating the library, the song
 * of that id or that apiId; otherwise only songs of that apiId. Each still empty and unedited,
 * stamped now. Returns only the songs that changed.
 */
export function librarySongsFilled(
  songs: readonly Song[],
  fetch: { itemId: ItemId; apiId: string; updateLibrary: boolean },
  slides: SlideValue[],
  now: number,
): Song[] {
  const wanted = (song: Song) => (song.apiId !== undefined && String(song.apiId) === fetch.apiId) || (fetch.updateLibrary && sameItemId(song.id, fetch.itemId));
  return songs.filter((song) => wanted(song) && isOpen(song)).map((song) => ({ ...song, slides, fetchedAt: now, updatedAt: isoTime(now) }));
}

/** A track's lyrics, fetched and divided into slides. */
export type FetchSlides = (apiId: string) => Promise<SlideValue[]>;

/** Fetches through `client` and divides at the lines per slide in force when the answer comes. */
export function slideFetcher(client: Pick<LyricsClient, 'get'>, linesPerSlide: () => number): FetchSlides {
  return async (apiId) => slidesFromLyricsRecord(await client.get(apiId), linesPerSlide());
}

/** The lyrics of track `apiId` for the record `id`; null when the track has none. */
export async function fetchFilledLyrics(fetchSlides: FetchSlides, id: ItemId, apiId: string, now: () => number): Promise<FilledLyrics | null> {
  const slides = await fetchSlides(apiId);
  return slides.length > 0 ? { id, slides, fetchedAt: now() } : null;
}

export interface FillOptions {
  /** Take the slides of a library song of the same track when it has them (no request). */
  reuseLibrary: boolean;
  /** Logged with the error of each failed fetch. */
  message: string;
  now(): number;
  log?: Pick<Console, 'error'>;
}

/**
 * Lyrics for every item that lacks its service lyrics, resolved concurrently; failures and
 * records without lyrics are simply left out. The caller merges the answer into the items as
 * they are then (mergeFilledLyrics), never replacing a list that changed meanwhile.
 */
export async function resolveMissingLyrics(
  items: readonly ScheduleItem[],
  songs: readonly Song[],
  fetchSlides: FetchSlides,
  options: FillOptions,
): Promise<FilledLyrics[]> {
  const log = options.log ?? console;
  const answers = await Promise.all(
    items.filter(lacksServiceLyrics).map(async (item): Promise<FilledLyrics | null> => {
      const apiId = String((item as LyricsHolder).apiId);
      if (options.reuseLibrary) {
        const known = songs.find((song) => song.apiProvider === LYRICS_PROVIDER && song.apiId === apiId && !isEmpty(song));
        if (known) return { id: item.id, slides: known.slides, fetchedAt: known.fetchedAt ?? options.now() };
      }
      try {
        return await fetchFilledLyrics(fetchSlides, item.id, apiId, options.now);
      } catch (error) {
        log.error(options.message, error);
        return null;
      }
    }),
  );
  return answers.filter((answer): answer is FilledLyrics => answer !== null);
}
