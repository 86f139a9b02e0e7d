// A song saved in the lyrics editor, put into the working set: stamped as edited, it replaces
// the library song and the open schedule's item of the same id (ids compared as text), and the
// open schedule takes the new item list.
import type { ItemId, ScheduleItem, Song } from '../../model/records';
import { commitWorkingItems, stampSongSaved } from '../stamping';
import { openSchedule, sameId, type WorkingSet } from '../sync/workingSet';

export type EditedRecord = Song | ScheduleItem;

export interface EditedSongResult {
  set: WorkingSet;
  inLibrary: boolean;
  /** The open schedule holds the song: its record changed too. */
  scheduleId: string | null;
}

function replaced<T extends { id: ItemId }>(list: readonly T[], record: T): T[] | null {
  const index = list.findIndex((old) => sameId(old.id, record.id));
  return index < 0 ? null : list.map((old, position) => (position === index ? record : old));
}

export function withEditedSong(set: WorkingSet, edited: EditedRecord, now: number): EditedSongResult {
  const song = stampSongSaved(edited, now);
  const songs = replaced(set.songs, song as Song);
  const items = replaced(set.workingItems, song as ScheduleItem);
  const open = items ? openSchedule(set) : null;
  const schedule = open && items ? commitWorkingItems(open, items, now) : null;
  return {
    set: {
      ...set,
      songs: songs ?? set.songs,
      workingItems: items ?? set.workingItems,
      schedules: schedule ? set.schedules.map((entry) => (entry.id === schedule.id ? schedule : entry)) : set.schedules,
    },
    inLibrary: songs !== null,
    scheduleId: schedule?.id ?? null,
  };
}
