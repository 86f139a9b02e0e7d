// The control window's working set: the signed-in user's library, setlists, schedules, current
// theme and recent list, the open schedule with its working items and selection, and the
// loaded and syncing flags. Screens read it and raise operations on it; none keeps a copy.
import { DEFAULT_THEME, normaliseTheme, type Theme } from '../../model/theme';
import type { ItemId, RecentSearch, Schedule, ScheduleItem, Setlist, Song } from '../../model/records';

export interface WorkingSet {
  userId: string | null;
  songs: Song[];
  setlists: Setlist[];
  schedules: Schedule[];
  theme: Theme;
  recent: RecentSearch[];
  openScheduleId: string | null;
  /**
   * Counts the openings of a schedule, the open one opened again included: each opening fills
   * the missing lyrics and then lifts the autosave hold it set.
   */
  openings: number;
  workingItems: ScheduleItem[];
  selectedItemId: ItemId | null;
  /** Set when the sign-in load has ended; the write-through runs only while it is set. */
  loaded: boolean;
  /** True while a non-silent load runs (the waiting view shows). */
  syncing: boolean;
}

export const emptyWorkingSet = (): WorkingSet => ({
  userId: null,
  songs: [],
  setlists: [],
  schedules: [],
  theme: normaliseTheme(DEFAULT_THEME),
  recent: [],
  openScheduleId: null,
  openings: 0,
  workingItems: [],
  selectedItemId: null,
  loaded: false,
  syncing: false,
});

export function openSchedule(set: WorkingSet): Schedule | null {
  return set.schedules.find((schedule) => schedule.id === set.openScheduleId) ?? null;
}

export const sameId = (a: ItemId | null | undefined, b: ItemId | null | undefined) =>
  a !== null && a !== undefined && b !== null && b !== undefined && String(a) === String(b);
