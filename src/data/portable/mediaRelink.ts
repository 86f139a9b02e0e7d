// An imported schedule's media found again on this computer. A path that already names a file of
// this media root stays; otherwise the copy that travelled beside the ".hinv" is brought into
// "imagens" or "videos" by the host's import job (which accepts only files in the folder the
// operator's box granted and checks each file's content) and the entries are pointed at it. The
// names in the file's `media` list are outside input: only one plain media file name is used,
// so no entry can make the import read or write anywhere else.
import type { FileAccess } from '../../lib/fileAccess';
import { joinPath } from '../../lib/fileAccess';
import { isRecord } from '../../lib/isRecord';
import { mediaKindOf } from '../../model/media';
import { isMediaSlide } from '../../model/slideValue';
import type { Schedule, ScheduleItem } from '../../model/records';
import type { ImportItem } from '../../platform/mediaImport';
import type { TravelledMedia } from './hinvFile';
import { baseNameOf } from './portableNames';
import { companionFolderOf, FolderNames, isInsideMediaRoot, referencedMediaPaths, type TravelProgress } from './mediaTravel';

/** The host's import job and page addresses, as the import needs them. */
export interface MediaIntake {
  /** Copies the items by the import job; answers the names it copied. */
  copyIn(items: ImportItem[], progress: TravelProgress): Promise<string[]>;
  /** The address at which the page loads a local file. */
  addressOf(path: string): Promise<string>;
}

const RESERVED_DEVICE = /^(con|prn|aux|nul|com[0-9]|lpt[0-9]|conin\$|conout\$)(\..*)?$/i;

/** One plain media file name: nothing that climbs, names a folder, a drive, a device or a hidden file. */
export function isPlainMediaName(name: string): boolean {
  return (
    name.trim() !== '' &&
    !/[\\/:\0]/.test(name) &&
    !name.includes('..') &&
    !name.startsWith('.') &&
    !RESERVED_DEVICE.test(name) &&
    mediaKindOf(name) !== null
  );
}

export interface Relinked {
  schedule: Schedule;
  /** Names of the media neither here nor in the travelling folder. */
  missing: string[];
}

interface Planned {
  from: string;
  item: ImportItem;
  target: string;
  copy: boolean;
}

/** Where the travelling copy of `path` is brought, when it can be: its source and its place here. */
async function plan(files: FileAccess, path: string, file: string | undefined, companion: string, root: string, folders: Map<string, FolderNames>): Promise<Planned | null> {
  if (file === undefined || !isPlainMediaName(file)) return null;
  const source = joinPath(companion, file);
  const status = await files.stat(source).catch(() => null);
  if (status?.kind !== 'file') return null;
  const targetFolder = joinPath(root, mediaKindOf(file) === 'video' ? 'videos' : 'imagens');
  let names = folders.get(targetFolder);
  if (!names) folders.set(targetFolder, (names = await FolderNames.of(files, targetFolder)));
  const placed = await names.place(file, status.size);
  return { from: path, item: { source, targetFolder, name: placed.name }, target: joinPath(targetFolder, placed.name), copy: placed.copy };
}

function rewritten(schedule: Schedule, moves: Map<string, { path: string; address: string }>): Schedule {
  const theme = (value: unknown) => {
    const move = isRecord(value) && typeof value.backgroundImage === 'string' ? moves.get(value.backgroundImage) : undefined;
    return move ? { ...(value as object), backgroundImage: move.path } : value;
  };
  const slide = (value: unknown) => {
    if (!isMediaSlide(value)) return value;
    const move = moves.get(value.fullPath ?? value.url);
    return move ? { ...value, fullPath: move.path, url: move.address } : value;
  };
  const songs = schedule.songs.map((item) => ({ ...item, theme: theme(item.theme), slides: (item.slides ?? []).map(slide) }) as ScheduleItem);
  for (const item of songs) if (item.theme === undefined) delete item.theme;
  return { ...schedule, theme: theme(schedule.theme) as Schedule['theme'], songs };
}

/** The schedule with its media pointed at this computer's files, and what could not be found. */
export async function relinkMedia(files: FileAccess, intake: MediaIntake, schedule: Schedule, travelled: readonly TravelledMedia[], hinvPath: string, root: string, progress: TravelProgress): Promise<Relinked> {
  const missing: string[] = [];
  const planned: Planned[] = [];
  const folders = new Map<string, FolderNames>();
  // A hostile list may be long: each path is looked up once, not searched for.
  const travelledFile = new Map(travelled.map((entry) => [entry.path, entry.file]));
  const moves = new Map<string, { path: string; address: string }>();
  for (const path of referencedMediaPaths(schedule, schedule.songs)) {
    // A file already here stays; its address is made anew, as the one written names another run's server.
    if (isInsideMediaRoot(path, root) && (await files.stat(path).catch(() => null))?.kind === 'file') {
      moves.set(path, { path, address: await intake.addressOf(path) });
      continue;
    }
    const step = await plan(files, path, travelledFile.get(path), companionFolderOf(hinvPath), root, folders);
    if (step) planned.push(step);
    else missing.push(baseNameOf(path));
  }
  const toCopy = planned.filter((step) => step.copy).map((step) => step.item);
  const copied = new Set(toCopy.length > 0 ? await intake.copyIn(toCopy, progress) : []);
  for (const step of planned) {
    if (step.copy && !copied.has(step.item.name)) missing.push(baseNameOf(step.from));
    else moves.set(step.from, { path: step.target, address: await intake.addressOf(step.target) });
  }
  return { schedule: moves.size > 0 ? rewritten(schedule, moves) : schedule, missing };
}
