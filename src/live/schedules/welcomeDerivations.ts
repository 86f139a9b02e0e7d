// What the welcome screen shows, derived from the schedule list and the moment it is shown:
// the service to feature, the three filters and the texts of a card. Dates are compared by
// their day, never as text; a date that names no real day is neither upcoming nor past.
import type { Schedule, ScheduleItem } from '../../model/records';
import { slideText, type SlideValue } from '../../model/slideValue';
import { compareByDay, isPast, isUpcoming, readScheduleDate, scheduleMoment } from './scheduleDates';

export type WelcomeFilter = 'upcoming' | 'recent' | 'past';

export interface WelcomeLists {
  featured: Schedule | null;
  upcoming: Schedule[];
  recent: Schedule[];
  past: Schedule[];
  initialFilter: WelcomeFilter;
}

const touched = (schedule: Schedule) => Date.parse(schedule.updatedAt || schedule.createdAt) || 0;
const created = (schedule: Schedule) => Date.parse(schedule.createdAt) || 0;

export function welcomeLists(schedules: readonly Schedule[], now: number): WelcomeLists {
  // Services on the same day: the one created first comes first.
  const ahead = schedules.filter((s) => isUpcoming(s.date, now)).sort((a, b) => compareByDay(a.date, b.date) || created(a) - created(b));
  const past = schedules.filter((s) => isPast(s.date, now)).sort((a, b) => compareByDay(b.date, a.date) || created(a) - created(b));
  const recent = [...schedules].sort((a, b) => touched(b) - touched(a));
  return { featured: ahead[0] ?? null, upcoming: ahead.slice(1), recent, past, initialFilter: ahead.length >= 2 ? 'upcoming' : 'recent' };
}

const isMedia = (item: ScheduleItem) => item.type === 'media';
const plural = (count: number, one: string, many: string) => `${count} ${count === 1 ? one : many}`;

/** "2 músicas · 1 passagem", or "Vazia". */
export function itemSummary(items: readonly ScheduleItem[]): string {
  const count = (kind: 'lyrics' | 'bible' | 'media') => items.filter((item) => (item.type ?? 'lyrics') === kind).length;
  const parts = [
    [count('lyrics'), 'música', 'músicas'],
    [count('bible'), 'passagem', 'passagens'],
    [count('media'), 'mídia', 'mídias'],
  ] as const;
  const shown = parts.filter(([n]) => n > 0).map(([n, one, many]) => plural(n, one, many));
  return shown.length === 0 ? 'Vazia' : shown.join(' · ');
}

export interface TitlePreview {
  titles: string[];
  /** "+3 itens"; null when every item is listed. */
  more: string | null;
}

function preview(items: readonly ScheduleItem[], limit: number): TitlePreview {
  const titles = items.slice(0, limit).map((item) => item.title || 'Sem título');
  return { titles, more: items.length > limit ? `+${items.length - limit} itens` : null };
}

/** The featured card's list: the first five items. */
export const featuredPreview = (items: readonly ScheduleItem[]) => preview(items, 5);
/** A small card's hover list: the first four items that are not media. */
export const cardPreview = (items: readonly ScheduleItem[]) => preview(items.filter((item) => !isMedia(item)), 4);

// Made once: toLocaleDateString builds a formatter at every call, which hundreds of cards feel.
// The zone is read when they are made, as toLocaleDateString would read it.
let formats: { long: Intl.DateTimeFormat; short: Intl.DateTimeFormat } | null = null;
const dateFormats = () =>
  (formats ??= {
    long: new Intl.DateTimeFormat('pt-BR', { weekday: 'long', day: 'numeric', month: 'long' }),
    short: new Intl.DateTimeFormat('pt-BR', { day: '2-digit', month: 'short', year: 'numeric' }),
  });

/** "domingo, 15 de março"; the stored text for a date that names no real day. */
export function longDateLabel(date: string): string {
  if (!readScheduleDate(date)) return date;
  return dateFormats().long.format(scheduleMoment(date));
}

/** "15 de mar. de 2026"; the stored text for a date that names no real day. */
export function shortDateLabel(date: string): string {
  if (!readScheduleDate(date)) return date;
  return dateFormats().short.format(scheduleMoment(date));
}

/** The first two lines of the first non-blank text slide of the first non-media item that has one. */
export function thumbnailText(items: readonly ScheduleItem[]): { lines: string[]; title: string } | null {
  for (const item of items) {
    if (isMedia(item)) continue;
    const text = (item.slides as readonly SlideValue[]).map(slideText).find((value) => value.trim() !== '');
    if (text) return { lines: text.split('\n').filter((line) => line.trim() !== '').slice(0, 2), title: item.title };
  }
  return null;
}
