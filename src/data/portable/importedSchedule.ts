// What an imported file becomes in the library: its schedule under its own id (both backends key
// rows by owner and id, so one file imported twice stays one schedule), marked local, its items
// with ids the working list can rely on. Pure; the clock and randomness are inputs.
import { normaliseTheme } from '../../model/theme';
import { isoTime, type Schedule, type ScheduleItem, type Song } from '../../model/records';
import { assignTemporaryIds, ensureUniqueIds, newItemId, type Random } from '../ids';
import { isSameSong } from '../sameSong';
import { nextStamp } from '../stamping';
import { isLater } from '../sync/instants';
import type { HinvFile } from './hinvFile';

/**
 * True when this computer's copy changed after the file's: replacing it loses work, so the
 * operator is asked first.
 */
export function localCopyIsNewer(local: Schedule | undefined, file: HinvFile): boolean {
  if (!local) return false;
  return file.schedule.updatedAt === undefined || isLater(local.updatedAt, file.schedule.updatedAt);
}

/**
 * The file's items ready to work on. An item whose id is a library song's id but which is
 * another song takes a fresh id: the editor saves an item over the library song of its id.
 */
export function importedItems(items: readonly ScheduleItem[], library: readonly Song[], now: number, random: Random = Math.random): ScheduleItem[] {
  const working = ensureUniqueIds(assignTemporaryIds(items, now, random).map((item) => ({ ...item })), now, random);
  const songs = new Map(library.map((song) => [String(song.id), song]));
  for (const item of working) {
    const song = songs.get(String(item.id));
    if (song && !isSameSong(item, song)) item.id = newItemId([...working, ...library], now, random);
  }
  return working;
}

export interface ImportContext {
  now: number;
  library: readonly Song[];
  /** This computer's schedule of the same id, if any. */
  local?: Schedule;
  /** The file chosen inside the shell; a browser import keeps the path the file names. */
  path?: string;
  random?: Random;
}

export function importedSchedule(file: HinvFile, context: ImportContext): Schedule {
  const { now, local, path } = context;
  const source = file.schedule;
  const previous = local && isLater(local.updatedAt, source.updatedAt) ? local.updatedAt : source.updatedAt;
  const schedule: Schedule = {
    ...source,
    songs: importedItems(source.songs, context.library, now, context.random),
    theme: normaliseTheme(source.theme),
    createdAt: source.createdAt ?? isoTime(now),
    updatedAt: nextStamp(now, previous),
    isLocal: true,
  };
  const filePath = path ?? source.localFilePath;
  if (filePath === undefined) delete schedule.localFilePath;
  else schedule.localFilePath = filePath;
  return schedule;
}
