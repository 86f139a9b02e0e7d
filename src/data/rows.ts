// Records to and from the rows of the four backend tables. Rows use snake_case columns and null
// for an unset value; `localFilePath` of the schedule table is the one camelCase column. The song
// table has no column for tone, theme, labels, frozen division or the service's extra fields:
// those travel between devices only inside schedules.
import { normaliseTheme, type Theme } from '../model/theme';
import type { SlideValue } from '../model/slideValue';
import { isUnsyncedCache, toCloudItem } from './cachedLyrics';
import {
  isoTime,
  type CompactCloudItem,
  type Schedule,
  type ScheduleItem,
  type Setlist,
  type SetlistEntry,
  type Song,
  type UserSettings,
} from '../model/records';

export const SONGS_TABLE = 'hnv-songs';
export const SETLISTS_TABLE = 'hnv-setlists';
export const SCHEDULES_TABLE = 'hnv-schedules';
export const SETTINGS_TABLE = 'hnv-settings';

export interface SongRow {
  id: string;
  user_id: string;
  title: string;
  artist: string;
  slides: SlideValue[];
  type: string;
  api_provider: string | null;
  api_id: string | null;
  fetched_at: number | null;
  is_edited: boolean;
  updated_at: string;
}

export interface SetlistRow {
  id: string;
  user_id: string;
  name: string;
  songs: SetlistEntry[];
  created_at: string;
  updated_at: string;
}

export interface ScheduleRow {
  id: string;
  user_id: string;
  name: string;
  date: string;
  songs: Array<ScheduleItem | CompactCloudItem>;
  theme: Theme;
  created_at: string;
  updated_at: string;
  localFilePath: string | null;
}

export interface SettingsRow {
  user_id: string;
  theme: Theme;
  updated_at: string;
}

/** How lyrics are written: the ordinary save leaves out an unsynced cache; reconciliation writes everything. */
export type LyricsWrite = 'ordinary' | 'whole';

function nullable<T>(value: T | undefined): T | null {
  return value === undefined ? null : value;
}

function text(value: unknown): string {
  return typeof value === 'string' ? value : '';
}

export function songToRow(song: Song, userId: string, now: number, write: LyricsWrite = 'ordinary'): SongRow {
  const dropLyrics = write === 'ordinary' && isUnsyncedCache(song, now);
  return {
    id: String(song.id),
    user_id: userId,
    title: song.title,
    artist: song.artist,
    slides: dropLyrics ? [] : song.slides,
    type: song.type ?? 'lyrics',
    api_provider: nullable(song.apiProvider),
    api_id: nullable(song.apiId),
    fetched_at: nullable(song.fetchedAt),
    is_edited: song.isEdited ?? false,
    updated_at: song.updatedAt || isoTime(now),
  };
}

export function rowToSong(row: Partial<SongRow>): Song {
  const song: Song = {
    id: Number(row.id),
    title: text(row.title),
    artist: text(row.artist),
    slides: Array.isArray(row.slides) ? row.slides : [],
    type: 'lyrics',
    isEdited: row.is_edited ?? false,
  };
  // Only lyrics songs are loaded into the library; another kind stays visible to the caller.
  if (row.type && row.type !== 'lyrics') (song as { type: string }).type = row.type;
  if (row.api_provider !== null && row.api_provider !== undefined) song.apiProvider = row.api_provider;
  if (row.api_id !== null && row.api_id !== undefined) song.apiId = row.api_id;
  if (row.fetched_at !== null && row.fetched_at !== undefined) song.fetchedAt = Number(row.fetched_at);
  if (row.updated_at) song.updatedAt = row.updated_at;
  return song;
}

export function setlistToRow(setlist: Setlist, userId: string): SetlistRow {
  return {
    id: setlist.id,
    user_id: userId,
    name: setlist.name,
    songs: setlist.songs,
    created_at: setlist.createdAt,
    updated_at: setlist.updatedAt,
  };
}

export function rowToSetlist(row: Partial<SetlistRow>): Setlist {
  return {
    id: text(row.id),
    name: text(row.name),
    songs: Array.isArray(row.songs) ? row.songs : [],
    createdAt: text(row.created_at),
    updatedAt: text(row.updated_at),
  };
}

/** How the items are written: compact where the cache rule says so, or whole (reconciliation). */
export type ItemsWrite = 'compact' | 'whole';

export function scheduleToRow(
  schedule: Schedule,
  userId: string,
  now: number,
  items: ItemsWrite = 'compact',
): ScheduleRow {
  return {
    id: schedule.id,
    user_id: userId,
    name: schedule.name,
    date: schedule.date,
    songs: items === 'compact' ? schedule.songs.map((item) => toCloudItem(item, now)) : schedule.songs,
    theme: schedule.theme,
    created_at: schedule.createdAt || isoTime(now),
    updated_at: schedule.updatedAt || isoTime(now),
    localFilePath: nullable(schedule.localFilePath),
  };
}

/** A schedule as the row holds it; filterValidSchedules then repairs its items before use. */
export function rowToSchedule(row: Partial<ScheduleRow>): Schedule {
  const schedule: Schedule = {
    id: text(row.id),
    name: text(row.name),
    date: text(row.date),
    songs: (Array.isArray(row.songs) ? row.songs : []) as ScheduleItem[],
    theme: normaliseTheme(row.theme),
    createdAt: text(row.created_at),
    updatedAt: text(row.updated_at),
  };
  if (typeof row.localFilePath === 'string') schedule.localFilePath = row.localFilePath;
  return schedule;
}

/** The settings row written when this device's theme wins. */
export function settingsToRow(settings: UserSettings, userId: string, now: number): SettingsRow {
  return { user_id: userId, theme: settings.theme, updated_at: isoTime(now) };
}

export function rowToSettings(row: Partial<SettingsRow>): UserSettings {
  const settings: UserSettings = { theme: normaliseTheme(row.theme) };
  if (row.updated_at) settings.updatedAt = row.updated_at;
  return settings;
}
