// How a theme change reaches the records: the style controls (and the aspect ratio) apply to the
// selection, "Aplicar a Todos" spreads the selected item's look, and a gallery card applies a
// saved theme to the song or to the whole schedule. Each operation returns only the records it
// changed, so the caller saves exactly those; outputs and previews follow because they draw the
// effective theme of the working theme and the items. `now` is epoch milliseconds.
import { applyThemeToSchedule, applyThemeToSong, commitWorkingItems, copyTheme, nextStamp } from '../data/stamping';
import type { ThemeChange } from '../data/library/librarySlice';
import { sameId } from '../data/sync/workingSet';
import { effectiveTheme, stampStyledTheme, type Theme } from '../model/theme';
import type { ItemId, Schedule, ScheduleItem, Song } from '../model/records';

/** What a theme change can see: the working theme, the open schedule and the selection. */
export interface ThemeScope {
  workingTheme: Theme;
  /** The open schedule, or null. */
  schedule: Schedule | null;
  /** The open schedule's working items (they may hold lyrics its record still lacks). */
  items: readonly ScheduleItem[];
  selectedId: ItemId | null;
  librarySongs: readonly Song[];
}

function selectedItem(scope: ThemeScope): ScheduleItem | undefined {
  return scope.schedule ? scope.items.find((item) => sameId(item.id, scope.selectedId)) : undefined;
}

function selectedSong(scope: ThemeScope): Song | undefined {
  return scope.librarySongs.find((song) => sameId(song.id, scope.selectedId));
}

function withItem(scope: ThemeScope, changed: ScheduleItem, now: number): Schedule {
  const items = scope.items.map((item) => (sameId(item.id, changed.id) ? changed : item));
  return commitWorkingItems(scope.schedule!, items, now);
}

/** What the style controls edit: the selected item's or song's effective theme. */
export function selectionTheme(scope: ThemeScope): Theme {
  return effectiveTheme(selectedItem(scope) ?? selectedSong(scope), scope.workingTheme);
}

/** The style panel's, the background picker's and the aspect ratio's change. */
export function applyToSelection(scope: ThemeScope, theme: Theme, now: number): ThemeChange {
  const styled = stampStyledTheme(theme, now);
  const item = selectedItem(scope);
  if (item) {
    return { schedule: withItem(scope, { ...item, theme: styled, updatedAt: nextStamp(now, item.updatedAt) }, now) };
  }
  const song = selectedSong(scope);
  if (song) return { song: { ...song, theme: copyTheme(styled), updatedAt: nextStamp(now, song.updatedAt) } };
  const schedule = scope.schedule && { ...scope.schedule, theme: copyTheme(styled), updatedAt: nextStamp(now, scope.schedule.updatedAt) };
  return schedule ? { workingTheme: styled, schedule } : { workingTheme: styled };
}

/** "Aplicar a Todos" is offered only while the selected item belongs to the open schedule. */
export function canApplyToAll(scope: ThemeScope): boolean {
  return selectedItem(scope) !== undefined;
}

/** The selected item's effective theme becomes the working theme and every item's theme. */
export function applyToAll(scope: ThemeScope, now: number): ThemeChange {
  const item = selectedItem(scope);
  if (!item) return {};
  const theme = copyTheme(effectiveTheme(item, scope.workingTheme));
  return { workingTheme: theme, schedule: applyThemeToSchedule({ ...scope.schedule!, songs: [...scope.items] }, theme, now) };
}

/**
 * A gallery card's "Música". The library song of the same id changes only for a lyrics item: a
 * Bible passage or a media item may share its id with a song by chance, and the song must not
 * take a look chosen for something else.
 */
export function applySavedThemeToSong(scope: ThemeScope, theme: Theme, now: number): ThemeChange {
  const item = selectedItem(scope);
  const song = selectedSong(scope);
  const change: ThemeChange = {};
  if (item) change.schedule = withItem(scope, applyThemeToSong(item, copyTheme(theme), now), now);
  if (song && (!item || item.type === undefined || item.type === 'lyrics')) change.song = applyThemeToSong(song, copyTheme(theme), now);
  return change;
}

/** A gallery card's "Programação": the working theme, and with a schedule open, all of it. */
export function applySavedThemeToSchedule(scope: ThemeScope, theme: Theme, now: number): ThemeChange {
  const styled = stampStyledTheme(theme, now);
  if (!scope.schedule) return { workingTheme: styled };
  return { workingTheme: styled, schedule: applyThemeToSchedule({ ...scope.schedule, songs: [...scope.items] }, styled, now) };
}
