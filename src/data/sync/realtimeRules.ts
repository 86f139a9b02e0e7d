// How one change of the user's rows, received on the realtime channel, changes the working set.
// Pure: the engine supplies the bookkeeping it needs and performs the effects it asks for.
// Beyond the plain rules, nothing here may lose an edit: a row older than the local copy never
// replaces it (the newer copy is written back), a song's local-only fields stay, an empty
// `slides` never empties a working item, a song row older than a working item leaves that item
// alone (the echo of one live edit arriving after the next), and a newer open schedule with the
// same items still brings in the items it changed, keeping the selection.
import { normaliseTheme, type Theme } from '../../model/theme';
import type { RemovedRecord, RecordKind } from '../localStore/localStore';
import type { Schedule, ScheduleItem, Setlist, Song } from '../../model/records';
import { SCHEDULES_TABLE, SETLISTS_TABLE, SETTINGS_TABLE, SONGS_TABLE, rowToSchedule, rowToSetlist, rowToSettings, rowToSong } from '../rows';
import { filterValidSchedules } from '../schedules';
import { assignTemporaryIds } from '../ids';
import { expireCachedLyrics } from '../cachedLyrics';
import type { RowChange } from './syncBackend';
import { hiddenByRemoval } from './reconcile';
import { instant, isLater } from './instants';
import { keepLocalOnlyFields } from './songFields';
import { openSchedule, sameId, type WorkingSet } from './workingSet';

export interface RealtimeContext {
  tombstones: Record<RecordKind, readonly string[]>;
  removed: Record<RecordKind, ReadonlyMap<string, RemovedRecord>>;
  now: number;
}

export interface RealtimeOutcome {
  set: WorkingSet;
  /** The kind and id whose local copy is newer than the row: write it back. */
  writeBack?: { kind: RecordKind; id: string };
  /** A remembered deletion came back stamped no later: delete it again. */
  deleteAgain?: { kind: RecordKind; id: string };
  /** The record the cloud holds now: add to the synced list. */
  synced?: { kind: RecordKind; id: string };
  /** A settings row whose theme this device adopts (theme keys written with the row's time). */
  adoptedTheme?: { theme: Theme; updatedAt: string };
  /** The working items were replaced by the row's: their lyrics need filling. */
  itemsReplaced?: boolean;
}

const KIND_OF_TABLE: Record<string, RecordKind> = {
  [SONGS_TABLE]: 'songs',
  [SETLISTS_TABLE]: 'setlists',
  [SCHEDULES_TABLE]: 'schedules',
};

function replaceOrAdd<T extends { id: string | number }>(list: readonly T[], record: T, where: 'first' | 'last'): T[] {
  const index = list.findIndex((old) => sameId(old.id, record.id));
  if (index >= 0) return list.map((old, position) => (position === index ? record : old));
  return where === 'first' ? [record, ...list] : [...list, record];
}

function applyDelete(set: WorkingSet, kind: RecordKind, id: string): WorkingSet {
  if (kind === 'setlists') return { ...set, setlists: set.setlists.filter((setlist) => setlist.id !== id) };
  if (kind === 'schedules') {
    const closing = set.openScheduleId === id;
    return {
      ...set,
      schedules: set.schedules.filter((schedule) => schedule.id !== id),
      ...(closing ? { openScheduleId: null, workingItems: [], selectedItemId: null } : {}),
    };
  }
  const songs = set.songs.filter((song) => String(song.id) !== id);
  if (set.openScheduleId !== null) return { ...set, songs };
  const workingItems = set.workingItems.filter((item) => String(item.id) !== id);
  const selectedGone = set.selectedItemId !== null && String(set.selectedItemId) === id;
  return { ...set, songs, workingItems, selectedItemId: selectedGone ? (workingItems[0]?.id ?? null) : set.selectedItemId };
}

/** The row's fields over a working item, keeping the item's id and, when the row has none, its slides. */
function overlaySong(item: ScheduleItem, song: Song): ScheduleItem {
  const slides = song.slides.length === 0 && Array.isArray(item.slides) && item.slides.length > 0 ? item.slides : song.slides;
  return { ...item, ...song, id: item.id, slides } as ScheduleItem;
}

function applySong(set: WorkingSet, row: Song): RealtimeOutcome {
  const id = String(row.id);
  const local = set.songs.find((song) => String(song.id) === id);
  if (local && isLater(local.updatedAt, row.updatedAt)) return { set, writeBack: { kind: 'songs', id }, synced: { kind: 'songs', id } };
  let songs = set.songs;
  if (!row.type || row.type === 'lyrics') {
    const kept = local ? keepLocalOnlyFields(row, local) : row;
    songs = replaceOrAdd(set.songs, kept, 'last');
  }
  const matches = (item: ScheduleItem) =>
    (sameId(item.id, row.id) || (Boolean(row.apiId) && 'apiId' in item && item.apiId !== undefined && String(item.apiId) === String(row.apiId))) &&
    !isLater(item.updatedAt, row.updatedAt);
  const workingItems = set.workingItems.some(matches)
    ? set.workingItems.map((item) => (matches(item) ? overlaySong(item, row) : item))
    : set.workingItems;
  return { set: { ...set, songs, workingItems }, synced: { kind: 'songs', id } };
}

function applySetlist(set: WorkingSet, row: Setlist): RealtimeOutcome {
  const local = set.setlists.find((setlist) => setlist.id === row.id);
  if (local && isLater(local.updatedAt, row.updatedAt)) return { set, writeBack: { kind: 'setlists', id: row.id }, synced: { kind: 'setlists', id: row.id } };
  return { set: { ...set, setlists: replaceOrAdd(set.setlists, row, 'last') }, synced: { kind: 'setlists', id: row.id } };
}

/** Items whose ids are the same, in the same order, take the row's copy where it is newer. */
function newerItems(current: readonly ScheduleItem[], incoming: readonly ScheduleItem[]): ScheduleItem[] {
  return current.map((item, index) => {
    const other = incoming[index];
    if (!isLater(other.updatedAt, item.updatedAt)) return item;
    return other.slides.length === 0 && item.slides.length > 0 ? ({ ...other, slides: item.slides } as ScheduleItem) : other;
  });
}

function applySchedule(set: WorkingSet, row: Schedule, now: number): RealtimeOutcome {
  const synced = { kind: 'schedules' as const, id: row.id };
  const local = set.schedules.find((schedule) => schedule.id === row.id);
  const isOpen = set.openScheduleId === row.id;
  const rowTime = instant(row.updatedAt) ?? 0;
  const localTime = instant(local?.updatedAt) ?? 0;
  if (local && localTime > rowTime) return { set, writeBack: { kind: 'schedules', id: row.id }, synced };
  if (isOpen && rowTime <= (instant(openSchedule(set)?.updatedAt) ?? 0)) {
    return { set: { ...set, schedules: replaceOrAdd(set.schedules, row, 'first') }, synced };
  }
  const schedules = replaceOrAdd(set.schedules, row, 'first');
  if (!isOpen) return { set: { ...set, schedules }, synced };
  const ids = (items: readonly ScheduleItem[]) => items.map((item) => String(item.id));
  const sameOrder = ids(set.workingItems).join('\u0000') === ids(row.songs).join('\u0000') && set.workingItems.length === row.songs.length;
  if (sameOrder) return { set: { ...set, schedules, workingItems: newerItems(set.workingItems, row.songs) }, synced };
  const workingItems = assignTemporaryIds(row.songs, now);
  const selectionKept = workingItems.some((item) => sameId(item.id, set.selectedItemId));
  return {
    set: { ...set, schedules, workingItems, selectedItemId: selectionKept ? set.selectedItemId : (workingItems[0]?.id ?? null) },
    synced,
    itemsReplaced: true,
  };
}

export function applyRowChange(set: WorkingSet, change: RowChange, context: RealtimeContext): RealtimeOutcome {
  if (change.table === SETTINGS_TABLE) {
    if (change.event === 'DELETE') return { set };
    const settings = rowToSettings(change.row);
    const theme = normaliseTheme(settings.theme);
    if ((theme.clientUpdatedAt ?? 0) <= (set.theme.clientUpdatedAt ?? 0)) return { set };
    return { set: { ...set, theme }, adoptedTheme: { theme, updatedAt: settings.updatedAt ?? new Date(context.now).toISOString() } };
  }
  const kind = KIND_OF_TABLE[change.table];
  if (!kind) return { set };
  if (change.event === 'DELETE') return change.oldId === null ? { set } : { set: applyDelete(set, kind, change.oldId) };

  const id = String(change.row.id ?? '');
  if (context.tombstones[kind].includes(id)) return { set };
  const stamped = { id, updatedAt: typeof change.row.updated_at === 'string' ? change.row.updated_at : undefined };
  if (hiddenByRemoval(stamped, context.removed[kind])) return { set, deleteAgain: { kind, id } };

  if (kind === 'songs') {
    const [song] = expireCachedLyrics([rowToSong(change.row)], context.now);
    return applySong(set, song);
  }
  if (kind === 'setlists') return applySetlist(set, rowToSetlist(change.row));
  const [schedule] = filterValidSchedules([rowToSchedule(change.row)], context.now);
  return schedule ? applySchedule(set, schedule, context.now) : { set };
}
