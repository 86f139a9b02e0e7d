// The schedule "CRIAR AGORA" makes, and when it may be made. A schedule without a name or a
// real date would be dropped at the next load, so the dialog never creates one.
import { randomUuid } from '../../data/ids';
import { isoTime, type Schedule, type ScheduleItem } from '../../model/records';
import type { Theme } from '../../model/theme';
import { readScheduleDate } from './scheduleDates';

export interface NewScheduleFields {
  name: string;
  date: string;
  items: ScheduleItem[];
  /** The current global theme; the schedule keeps its own copy. */
  theme: Theme;
  offline: boolean;
}

export function newSchedule({ name, date, items, theme, offline }: NewScheduleFields, now: number): Schedule {
  const time = isoTime(now);
  return { id: randomUuid(), name, date, songs: items, theme: structuredClone(theme), createdAt: time, updatedAt: time, isLocal: offline };
}

export function canCreateSchedule(name: string, date: string, creating: boolean): boolean {
  return !creating && name.trim() !== '' && readScheduleDate(date) !== null;
}
