// What a phone's "add-bible" and "add-song" append to the open schedule, as pure functions: the
// new item, the working items with it (ids made unique) and the slide to put on the air. A song
// that is not in the library and comes from the lyrics service gets its lyrics fetched after.
import { ensureUniqueIds, newItemId, type Random } from '../../data/ids';
import type { BibleAddition, SongAddition } from '../../data/remote/remoteCommand';
import type { BibleProvider } from '../../bible/translations';
import { isoTime, type BibleItem, type ItemId, type LyricsItem, type ScheduleItem, type Song } from '../../model/records';

/** The primary Bible service: passages a phone adds are tagged as coming from it. */
export const PHONE_PASSAGE_PROVIDER: BibleProvider = 'escrituras';

export interface Addition {
  items: ScheduleItem[];
  id: ItemId;
  slideIndex: number;
  /** The lyrics to fetch for the new item (the library stays as it is). */
  fetchApiId?: string;
}

// ensureUniqueIds repairs in place: the store's own records must not change under it.
const copies = (items: readonly ScheduleItem[], item: ScheduleItem): ScheduleItem[] => [...items, item].map((entry) => ({ ...entry }));

export function addBible(items: readonly ScheduleItem[], addition: BibleAddition, slideIndex: number, now: number, random?: Random): Addition {
  const item: BibleItem = {
    id: newItemId(items, now, random),
    title: addition.title,
    artist: addition.version.toUpperCase(),
    slides: [...addition.rawVerses],
    rawVerses: [...addition.rawVerses],
    type: 'bible',
    bookName: addition.bookName,
    bookAbbrev: addition.bookAbbrev,
    chapter: addition.chapter,
    version: addition.version,
    provider: PHONE_PASSAGE_PROVIDER,
    updatedAt: isoTime(now),
  };
  const all = ensureUniqueIds(copies(items, item), now, random);
  return { items: all, id: all.at(-1)!.id, slideIndex: Math.max(0, Math.min(slideIndex, addition.rawVerses.length - 1)) };
}

const lower = (text: unknown) => (typeof text === 'string' ? text : '').toLocaleLowerCase('pt-BR');

function librarySong(songs: readonly Song[], addition: SongAddition): Song | undefined {
  if (addition.apiId !== undefined) {
    const byApi = songs.find((song) => song.apiId !== undefined && String(song.apiId) === addition.apiId);
    if (byApi) return byApi;
  }
  return songs.find((song) => lower(song.title) === lower(addition.title) && lower(song.artist) === lower(addition.artist));
}

// The lyrics service's track ids are numbers; anything else never reaches its address.
const TRACK_ID = /^\d+$/;

export function addSong(items: readonly ScheduleItem[], songs: readonly Song[], addition: SongAddition, now: number, random?: Random): Addition {
  const id = newItemId(items, now, random);
  const known = librarySong(songs, addition);
  const item: LyricsItem = known
    ? { ...known, id }
    : {
        id,
        title: addition.title,
        artist: addition.artist,
        ...(addition.apiId !== undefined ? { apiId: addition.apiId } : {}),
        ...(addition.apiProvider ? { apiProvider: addition.apiProvider } : {}),
        slides: [...addition.slides],
        updatedAt: isoTime(now),
      };
  const all = ensureUniqueIds(copies(items, item), now, random);
  const fetchApiId =
    !known && item.apiProvider === 'lrclib' && item.apiId !== undefined && TRACK_ID.test(item.apiId) && item.slides.length === 0 ? item.apiId : undefined;
  return { items: all, id: all.at(-1)!.id, slideIndex: 0, ...(fetchApiId ? { fetchApiId } : {}) };
}
