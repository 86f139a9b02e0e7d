// The records of the operator's library, as plain JSON objects with camelCase fields (the same
// shape in memory and in the local store). An optional field that is not set is absent, never
// null. Row forms for the backend tables live in rows.ts; the operations on records live in the
// modules beside this one.
import type { SlideLabel } from './slideItem';
import type { MediaSlide, SlideValue } from './slideValue';
import type { Theme, ThemeOverrides } from './theme';

/** Lyrics from the online service are a cache kept for 30 days. */
export const LYRICS_CACHE_MS = 30 * 24 * 60 * 60 * 1000;

/** ISO-8601 UTC with milliseconds, the form of every `createdAt` and `updatedAt`. */
export function isoTime(now: number): string {
  return new Date(now).toISOString();
}

/** Ids are compared as text everywhere: schedule items may carry temporary text ids. */
export type ItemId = number | string;

interface ItemBase {
  id: ItemId;
  title: string;
  artist: string;
  updatedAt?: string;
}

/** The lyrics fields shared by a library song and a lyrics item of a schedule. */
export interface LyricsFields {
  slides: SlideValue[];
  type?: 'lyrics';
  /** "lrclib" for songs from the online lyrics service. */
  apiProvider?: string;
  apiId?: string;
  /** Epoch milliseconds when `slides` were last filled. */
  fetchedAt?: number;
  isEdited?: boolean;
  tone?: string;
  composer?: string;
  albumName?: string;
  /** Seconds. */
  duration?: number;
  year?: string;
  theme?: ThemeOverrides;
  slideGroups?: SlideLabel[];
  manualSlides?: boolean;
  /** Only Bible items hold verses; expiry removes them from any record that has them. */
  rawVerses?: string[];
}

export interface Song extends LyricsFields {
  id: number;
  title: string;
  artist: string;
  updatedAt?: string;
}

export interface LyricsItem extends ItemBase, LyricsFields {}

export interface BibleItem extends ItemBase {
  type: 'bible';
  rawVerses: string[];
  /** One verse string per slide, "16. Porque Deus ...". */
  slides: string[];
  bookName: string;
  bookAbbrev: string;
  chapter: number;
  /** Lower-case version code, e.g. "nvi". */
  version: string;
  /** Tag of the Bible service it came from. */
  provider: string;
  bookId?: string | number;
  theme?: ThemeOverrides;
}

export interface MediaItem extends ItemBase {
  type: 'media';
  slides: MediaSlide[];
  theme?: ThemeOverrides;
}

export type ScheduleItem = LyricsItem | BibleItem | MediaItem;

/** How an unedited, expired cached song travels inside a schedule row; filled again on read. */
export interface CompactCloudItem {
  id: ItemId;
  title: string;
  artist: string;
  apiProvider: string;
  apiId: string;
  fetchedAt?: number;
}

export interface SetlistEntry {
  id: ItemId;
  title: string;
  artist: string;
  apiId?: string;
  apiProvider?: string;
  isEdited?: boolean;
}

export interface Setlist {
  /** Random UUID v4. */
  id: string;
  name: string;
  songs: SetlistEntry[];
  createdAt: string;
  updatedAt: string;
}

export interface Schedule {
  /** Random UUID v4; a file import keeps the file's id. */
  id: string;
  name: string;
  /** YYYY-MM-DD, the local calendar date of the service. */
  date: string;
  songs: ScheduleItem[];
  theme: Theme;
  createdAt: string;
  updatedAt: string;
  localFilePath?: string;
  isLocal?: boolean;
}

export interface UserSettings {
  /** The current theme; its `clientUpdatedAt` decides between two devices. */
  theme: Theme;
  updatedAt?: string;
}

/** An entry of the recently used songs, newest first, at most 10. */
export interface RecentSearch {
  id: ItemId;
  title: string;
  artist: string;
  slides: SlideValue[];
  apiProvider: string | null;
  apiId: string | null;
  duration?: number;
  albumName?: string;
  composer?: string;
  year?: string;
  type: string;
}
