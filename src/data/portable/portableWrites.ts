// Writing a schedule to disk through the file seam: the ".hinv" file written in place, and the
// portable project folder. Where a save may land without a box is decided here too: a path
// recorded in a schedule can come from a file or another device, so a silent write goes only
// to a ".hinv" or to a project folder the program made, and only over nothing or over the same
// schedule. Failures reject with a Portuguese reason.
import type { FileAccess } from '../../lib/fileAccess';
import { joinPath } from '../../lib/fileAccess';
import { isRecord } from '../../lib/isRecord';
import type { Schedule, ScheduleItem } from '../../model/records';
import { buildHinvText, buildProjectText } from './hinvFile';
import { carryMedia, companionFolderOf, MEDIA_FOLDER, referencedMediaPaths, type TravelProgress } from './mediaTravel';
import { nestingDepth } from './hinvReader';
import { HINV_MAX_BYTES, HINV_MAX_DEPTH } from './portableLimits';
import { defaultSavePath, isDefaultProjectPath, isHinvPath, parentOf } from './portableNames';
import { projectTextFiles } from './projectTextFiles';

const PROJECT_FOLDERS = [MEDIA_FOLDER, 'setlist', 'temas', 'versos'] as const;

/** Where the media a save carries come from (the media root) and how far their copies are. */
export interface MediaCarry {
  root: string;
  progress: TravelProgress;
}
const EMPTIED_FOLDERS = ['setlist', 'versos'] as const;

/** The media go first and the ".hinv" last: a failed copy leaves the old file as it was. */
export async function writeHinvFile(files: FileAccess, path: string, schedule: Schedule, items: readonly ScheduleItem[], now: number, carry: MediaCarry): Promise<void> {
  const media = await carryMedia(files, referencedMediaPaths(schedule, items), carry.root, companionFolderOf(path), carry.progress);
  await files.writeTextFile(path, buildHinvText(schedule, items, now, media));
}

/** A link in the project folder could point a write anywhere: such a folder is not written. */
async function refuseLinks(files: FileAccess, folder: string, path: string): Promise<void> {
  for (const target of [folder, path, ...PROJECT_FOLDERS.map((name) => joinPath(folder, name))]) {
    if ((await files.stat(target))?.kind === 'symlink') throw new Error(`Há um link simbólico em ${target}.`);
  }
}

export async function writePortableProject(files: FileAccess, path: string, schedule: Schedule, items: readonly ScheduleItem[], now: number, carry: MediaCarry): Promise<void> {
  const folder = parentOf(path);
  await refuseLinks(files, folder, path);
  // One call per folder: links inside are unlinked, never followed (refuseLinks has made sure
  // the folders themselves are no links).
  for (const name of EMPTIED_FOLDERS) await files.remove(joinPath(folder, name), { recursive: true });
  for (const name of PROJECT_FOLDERS) await files.mkdir(joinPath(folder, name));
  await carryMedia(files, referencedMediaPaths(schedule, items), carry.root, joinPath(folder, MEDIA_FOLDER), carry.progress);
  await files.writeTextFile(path, buildProjectText(schedule, items, path, now));
  // Each text file is its own; the host writes them side by side rather than one round trip after another.
  await Promise.all(projectTextFiles(items).map((file) => files.writeTextFile(joinPath(folder, file.folder, file.name), file.text)));
}

/** Writes in the form the path asks for: the ".hinv" file or the portable project. */
export async function writeScheduleAt(files: FileAccess, path: string, schedule: Schedule, items: readonly ScheduleItem[], now: number, carry: MediaCarry): Promise<void> {
  if (isHinvPath(path)) await writeHinvFile(files, path, schedule, items, now, carry);
  else await writePortableProject(files, path, schedule, items, now, carry);
}

/** The schedule id a file on disk holds, or null when it holds none the program can read. */
async function storedScheduleId(files: FileAccess, path: string): Promise<string | null> {
  try {
    const text = await files.readTextFile(path, { maxBytes: HINV_MAX_BYTES });
    if (nestingDepth(text) > HINV_MAX_DEPTH) return null;
    const root: unknown = JSON.parse(text.charCodeAt(0) === 0xfeff ? text.slice(1) : text);
    const record = isRecord(root) && isRecord(root.schedule) ? root.schedule : root;
    return isRecord(record) && (typeof record.id === 'string' || typeof record.id === 'number') ? String(record.id) : null;
  } catch {
    return null;
  }
}

/** Whether a silent write may replace what is at `path`: nothing, or a file of the same schedule. */
async function mayWriteOver(files: FileAccess, path: string, scheduleId: string): Promise<boolean> {
  const status = await files.stat(path);
  if (status === null) return true;
  return status.kind === 'file' && (await storedScheduleId(files, path)) === scheduleId;
}

export type SaveTarget = { path: string; isNew: boolean };

/** The recorded path when a silent write may use it and its file is still there, else null. */
export async function usableRecordedPath(files: FileAccess, schedule: Schedule, documents: string): Promise<string | null> {
  const recorded = schedule.localFilePath;
  if (!recorded || !(isHinvPath(recorded) || isDefaultProjectPath(recorded, documents))) return null;
  // A failed check counts as a missing file.
  const present = await files.stat(recorded).catch(() => null);
  return present && (await mayWriteOver(files, recorded, schedule.id)) ? recorded : null;
}

/**
 * Where Ctrl+S writes: the recorded path when usable; otherwise the default project path (a new
 * path for the record).
 */
export async function silentSaveTarget(files: FileAccess, schedule: Schedule, documents: string): Promise<SaveTarget> {
  const recorded = await usableRecordedPath(files, schedule, documents);
  if (recorded) return { path: recorded, isNew: false };
  const path = defaultSavePath(documents, schedule.id, schedule.name);
  if (!(await mayWriteOver(files, path, schedule.id))) throw new Error(`A pasta ${parentOf(path)} pertence a outra programação.`);
  return { path, isNew: path !== schedule.localFilePath };
}
