// The door through which schedules enter from the local store, the cloud and realtime changes:
// malformed schedules are dropped, and the rest get usable items and a complete theme.
import { normaliseTheme } from '../model/theme';
import { expireCachedLyrics } from './cachedLyrics';
import type { Schedule, ScheduleItem } from '../model/records';
import { isRecord } from '../lib/isRecord';

function isNonBlankText(value: unknown): value is string {
  return typeof value === 'string' && value.trim() !== '';
}

/** Only the shape is checked: three numeric parts, so "2026-13-45" passes but "amanhã" does not. */
export function isUsableDate(value: unknown): boolean {
  if (!isNonBlankText(value) || value === 'Invalid Date') return false;
  const parts = value.split('-');
  return parts.length === 3 && parts.every((part) => part.trim() !== '' && Number.isFinite(Number(part)));
}

function isValidSchedule(value: unknown): value is Record<string, unknown> {
  if (!isRecord(value)) return false;
  const { id } = value;
  return id !== undefined && id !== null && id !== '' && isNonBlankText(value.name) && isUsableDate(value.date);
}

// Items that are not objects cannot be shown or edited; a compact cloud item has no slides
// until its lyrics are filled again, and every view expects the list to exist.
function usableItems(songs: unknown): ScheduleItem[] {
  if (!Array.isArray(songs)) return [];
  return songs
    .filter(isRecord)
    .map((item) => (Array.isArray(item.slides) ? item : { ...item, slides: [] })) as unknown as ScheduleItem[];
}

export function filterValidSchedules(value: unknown, now: number): Schedule[] {
  if (!Array.isArray(value)) return [];
  return value.filter(isValidSchedule).map((schedule) => ({
    ...(schedule as unknown as Schedule),
    songs: expireCachedLyrics(usableItems(schedule.songs), now),
    theme: normaliseTheme(schedule.theme),
  }));
}
