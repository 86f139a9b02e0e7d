// What each kind of change writes into the records: time stamps, the edited mark and the theme
// copies. Every helper returns new records; `now` is epoch milliseconds. Automatic lyric filling
// and recording a file path use none of these, because they must not move `updatedAt`.
import type { Theme } from '../model/theme';
import { randomUuid } from './ids';
import { isoTime, type Schedule, type ScheduleItem, type Setlist, type SetlistEntry } from '../model/records';

/** A theme that shares no object with the one copied. */
export function copyTheme(theme: Theme): Theme {
  return { ...theme, shaderProps: { ...theme.shaderProps } };
}

/**
 * The stamp that replaces `previous`: the current time, but never at or before the stamp it
 * replaces. A device whose clock runs slow would otherwise write an edit that reconciliation
 * takes for older than the copy it replaced, skip it, then overwrite it with that older copy.
 */
export function nextStampMs(now: number, previous: string | number | undefined | null): number {
  const replaced = typeof previous === 'number' ? previous : previous ? Date.parse(previous) : NaN;
  return Number.isFinite(replaced) ? Math.max(now, replaced + 1) : now;
}

export function nextStamp(now: number, previous: string | undefined | null): string {
  return isoTime(nextStampMs(now, previous));
}

/** An item the operator changed, or a new item that is not a copy of a library song. */
export function stampItem<T extends { updatedAt?: string }>(item: T, now: number): T {
  return { ...item, updatedAt: nextStamp(now, item.updatedAt) };
}

/** After any operator change to the open schedule's items: the schedule takes the whole list. */
export function commitWorkingItems(schedule: Schedule, items: readonly ScheduleItem[], now: number): Schedule {
  return { ...schedule, songs: [...items], updatedAt: nextStamp(now, schedule.updatedAt) };
}

/** Saving lyrics in the song editor marks the song edited, so the cache rules never empty it. */
export function stampSongSaved<T extends { isEdited?: boolean; updatedAt?: string }>(song: T, now: number): T {
  return { ...song, isEdited: true, updatedAt: nextStamp(now, song.updatedAt) };
}

/** A theme applied to one song; the song counts as edited from then on. */
export function applyThemeToSong<T extends { theme?: unknown; isEdited?: boolean; updatedAt?: string }>(
  song: T,
  theme: NonNullable<T['theme']>,
  now: number,
): T {
  return { ...song, theme, isEdited: true, updatedAt: nextStamp(now, song.updatedAt) };
}

/** A theme applied to the whole schedule: the schedule and every item carry it. */
export function applyThemeToSchedule(schedule: Schedule, theme: Theme, now: number): Schedule {
  return {
    ...schedule,
    theme: copyTheme(theme),
    songs: schedule.songs.map((item) => ({ ...item, theme: copyTheme(theme), updatedAt: nextStamp(now, item.updatedAt) })),
    updatedAt: nextStamp(now, schedule.updatedAt),
  };
}

export interface SetlistDraft {
  id?: string;
  name: string;
  songs: SetlistEntry[];
  createdAt?: string;
  /** The stamp of the copy this save replaces. */
  updatedAt?: string;
}

/** A saved setlist: an id on first save, `createdAt` kept from the first save. */
export function stampSetlistSaved(draft: SetlistDraft, now: number, uuid: () => string = randomUuid): Setlist {
  const stamp = isoTime(now);
  return { ...draft, id: draft.id || uuid(), createdAt: draft.createdAt || stamp, updatedAt: nextStamp(now, draft.updatedAt) };
}

export interface NewScheduleInput {
  name: string;
  date: string;
  currentTheme: Theme;
  /** The template's items. */
  items: ScheduleItem[];
  offline: boolean;
}

/** A new schedule with a copy of the current theme; made offline, it stays out of direct cloud writes. */
export function createScheduleRecord(
  input: NewScheduleInput,
  now: number,
  uuid: () => string = randomUuid,
): Schedule {
  const stamp = isoTime(now);
  const schedule: Schedule = {
    id: uuid(),
    name: input.name,
    date: input.date,
    songs: [...input.items],
    theme: copyTheme(input.currentTheme),
    createdAt: stamp,
    updatedAt: stamp,
  };
  if (input.offline) schedule.isLocal = true;
  return schedule;
}
