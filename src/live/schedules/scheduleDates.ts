// A schedule's date is a local calendar day ("2026-03-08", also written unpadded "2026-3-8").
// It is read by its three numbers and stands for that day at 12:00 local time, built from the
// calendar fields, so no time zone and no daylight-saving change moves it to another day.
// Parsing the text with Date would read a bare date as UTC midnight (the evening before, west of
// Greenwich) and would roll "2026-02-30" over into March.

export interface CalendarDay {
  year: number;
  /** 1 to 12. */
  month: number;
  day: number;
}

const twoDigits = (value: number) => String(value).padStart(2, '0');

/** The local calendar day of a moment. */
export function dayOf(moment: number): CalendarDay {
  const date = new Date(moment);
  return { year: date.getFullYear(), month: date.getMonth() + 1, day: date.getDate() };
}

/** Noon of a calendar day, local time. Years below 100 are kept as written, never read as 19xx. */
export function noonOf({ year, month, day }: CalendarDay): number {
  const date = new Date(2000, month - 1, day, 12);
  date.setFullYear(year, month - 1, day);
  return date.getTime();
}

export function isRealDay(day: CalendarDay): boolean {
  const back = dayOf(noonOf(day));
  return back.year === day.year && back.month === day.month && back.day === day.day;
}

/** The three numbers of a stored date; null when it has not three whole numbers. */
export function readDateNumbers(date: string): CalendarDay | null {
  const match = /^\s*(\d{1,6})-(\d{1,2})-(\d{1,2})\s*$/.exec(date);
  if (!match) return null;
  return { year: Number(match[1]), month: Number(match[2]), day: Number(match[3]) };
}

/** The real day a stored date names; null for text that is no date or no real day ("2026-02-30"). */
export function readScheduleDate(date: string): CalendarDay | null {
  const day = readDateNumbers(date);
  return day && isRealDay(day) ? day : null;
}

/** The moment a schedule's date stands for; NaN when it names no real day. */
export function scheduleMoment(date: string): number {
  const day = readScheduleDate(date);
  return day ? noonOf(day) : Number.NaN;
}

/** A calendar day in the stored form, "2026-03-08". */
export function dateText({ year, month, day }: CalendarDay): string {
  return `${String(year).padStart(4, '0')}-${twoDigits(month)}-${twoDigits(day)}`;
}

/** Today's local calendar date, in the same form as a schedule's date. Read at each use. */
export function localDateText(now: number): string {
  return dateText(dayOf(now));
}

/** Whole days from today to the schedule's date; null for a date that names no real day. */
export function dayDistance(date: string, now: number): number | null {
  const moment = scheduleMoment(date);
  if (Number.isNaN(moment)) return null;
  // Both are local noons, so a 23- or 25-hour day between them only shifts the count by an hour.
  return Math.round((moment - noonOf(dayOf(now))) / 86_400_000);
}

export type TagTone = 'live' | 'soon' | 'past' | 'future';

export interface StatusTag {
  text: string;
  tone: TagTone;
}

const WEEKDAYS = ['Domingo', 'Segunda-feira', 'Terça-feira', 'Quarta-feira', 'Quinta-feira', 'Sexta-feira', 'Sábado'];

/** How near a schedule is; null (no tag) for a date that names no real day. */
export function statusTag(date: string, now: number): StatusTag | null {
  const distance = dayDistance(date, now);
  if (distance === null) return null;
  if (distance < 0) return { text: 'Realizado', tone: 'past' };
  if (distance === 0) return { text: 'Hoje', tone: 'live' };
  if (distance === 1) return { text: 'Amanhã', tone: 'soon' };
  if (distance < 7) return { text: WEEKDAYS[new Date(scheduleMoment(date)).getDay()], tone: 'soon' };
  return { text: 'Agendado', tone: 'future' };
}

/** Whether the date is today or later; false for one that names no real day. */
export const isUpcoming = (date: string, now: number) => (dayDistance(date, now) ?? -1) >= 0;
/** Whether the date is before today; false for one that names no real day. */
export const isPast = (date: string, now: number) => (dayDistance(date, now) ?? 0) < 0;

/** Orders two dates by their day ("2026-3-8" before "2026-03-10"); unreadable ones go last. */
export function compareByDay(a: string, b: string): number {
  const [left, right] = [scheduleMoment(a), scheduleMoment(b)];
  if (Number.isNaN(left) || Number.isNaN(right)) return Number(Number.isNaN(left)) - Number(Number.isNaN(right));
  return left - right;
}

/** "08/03": the sidebar's day and month; the stored text for a date that names no real day. */
export function dayMonthLabel(date: string): string {
  const day = readScheduleDate(date);
  return day ? `${twoDigits(day.day)}/${twoDigits(day.month)}` : date;
}

/** "08/03/2026"; the stored text for a date that names no real day. */
export function fullDateLabel(date: string): string {
  const day = readScheduleDate(date);
  return day ? typedDateText(day) : date;
}

/** The date field's text: two-digit day and month, the year as written. */
export function typedDateText({ year, month, day }: CalendarDay): string {
  return `${twoDigits(day)}/${twoDigits(month)}/${String(year).padStart(4, '0')}`;
}

/** A date typed as d/m/yyyy; null for partial text, a 2-digit year or a day that does not exist. */
export function readTypedDate(typed: string): CalendarDay | null {
  const match = /^\s*(\d{1,2})\/(\d{1,2})\/(\d{4})\s*$/.exec(typed);
  if (!match) return null;
  const day = { year: Number(match[3]), month: Number(match[2]), day: Number(match[1]) };
  return isRealDay(day) ? day : null;
}

/** The 42 days a month's calendar shows, Sunday first: the previous month's tail, the month, the next one's head. */
export function calendarDays(year: number, month: number): CalendarDay[] {
  const firstWeekday = new Date(noonOf({ year, month, day: 1 })).getDay();
  // Date's own calendar arithmetic moves out of the month, whatever the length of the days.
  return Array.from({ length: 42 }, (_, index) => dayOf(noonOf({ year, month, day: index - firstWeekday + 1 })));
}

export const MONTH_NAMES = ['janeiro', 'fevereiro', 'março', 'abril', 'maio', 'junho', 'julho', 'agosto', 'setembro', 'outubro', 'novembro', 'dezembro'];
