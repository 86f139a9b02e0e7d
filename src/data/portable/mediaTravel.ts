// The pictures and videos a schedule shows, carried beside its file: on a save, each file of a
// media entry or a local background that lies in the media root is copied into the folder that
// travels with the file ("midia" of a project, "X_midia" beside "X.hinv"), and the ".hinv" names
// each copy. Only the media root is ever read: a path recorded in a schedule may come from
// another computer or a hand-edited file, and a save must not become a way to copy any file of
// the disk onto a stick.
import type { FileAccess } from '../../lib/fileAccess';
import { joinPath } from '../../lib/fileAccess';
import { isRecord } from '../../lib/isRecord';
import { extensionOf, mediaKindOf } from '../../model/media';
import { isMediaSlide } from '../../model/slideValue';
import type { Schedule, ScheduleItem } from '../../model/records';
import type { TravelledMedia } from './hinvFile';
import { baseNameOf, cleanName, PROGRAM_FOLDER } from './portableNames';

export const MEDIA_FOLDER = 'midia';
/** The folder beside "X.hinv" that its media travel in. */
export const MEDIA_COMPANION_SUFFIX = '_midia';

export const mediaRootOf = (documents: string): string => joinPath(documents, PROGRAM_FOLDER, MEDIA_FOLDER);

/** "/stick/Culto.hinv" → "/stick/Culto_midia". */
export const companionFolderOf = (hinvPath: string): string => hinvPath.replace(/\.[^./\\]*$/, '') + MEDIA_COMPANION_SUFFIX;

/** Tells the operator how far the copies are: called before each file, from 1. */
export type TravelProgress = (done: number, total: number) => void;

const hasScheme = (address: string) => /^[a-z][a-z0-9+.-]*:/i.test(address) && !/^[a-z]:[\\/]/i.test(address);

/** Whether `path` names an entry strictly below `root`, with no "." or ".." step on the way. */
export function isInsideMediaRoot(path: string, root: string): boolean {
  const prefix = `${root.replace(/\\/g, '/').replace(/\/+$/, '')}/`;
  const normal = path.replace(/\\/g, '/');
  if (!normal.startsWith(prefix)) return false;
  return normal.slice(prefix.length).split('/').every((step) => step !== '' && step !== '.' && step !== '..');
}

/** Where a media entry's file lies on disk: its `fullPath`, else a `url` that is a plain path. */
function slidePath(slide: unknown): string | null {
  if (!isMediaSlide(slide)) return null;
  const path = slide.fullPath ?? slide.url;
  return typeof path === 'string' && path !== '' && !hasScheme(path) ? path : null;
}

function backgroundPath(theme: unknown): string | null {
  if (!isRecord(theme)) return null;
  const path = theme.backgroundImage;
  return typeof path === 'string' && path.trim() !== '' && !hasScheme(path) ? path : null;
}

/** The local files the schedule's media entries and backgrounds point at, once each, in running order. */
export function referencedMediaPaths(schedule: Pick<Schedule, 'theme'>, items: readonly ScheduleItem[]): string[] {
  const paths = [backgroundPath(schedule.theme)];
  for (const item of items) {
    paths.push(backgroundPath(item.theme));
    for (const slide of item.slides ?? []) paths.push(slidePath(slide));
  }
  return [...new Set(paths.filter((path): path is string => path !== null))];
}

/** The file name a copy gets: the name cleaned, its media extension kept; null for a file that is no media. */
export function cleanMediaName(path: string): string | null {
  const name = baseNameOf(path);
  if (mediaKindOf(name) === null) return null;
  const ext = extensionOf(name);
  return `${cleanName(name.slice(0, name.length - ext.length)) || 'midia'}${ext}`;
}

/**
 * The names in a folder being filled: a name is reused when the file there has the size of the
 * one being placed (the same file saved or imported again), else a free variant is taken.
 * Names given out in this round are never reused for another source.
 */
export class FolderNames {
  private readonly given = new Set<string>();

  private constructor(private readonly files: FileAccess, private readonly folder: string, private readonly present: Set<string>) {}

  static async of(files: FileAccess, folder: string): Promise<FolderNames> {
    const entries = (await files.stat(folder)) ? await files.readDir(folder) : [];
    return new FolderNames(files, folder, new Set(entries.map((entry) => entry.name.toLowerCase())));
  }

  /**
   * The name to place a file of `size` bytes under, and whether a copy is still needed: the
   * name and its variants ("foto_2.png", …) in turn, up to the first free one; one of them
   * holding a file of that size is taken as the same file.
   */
  async place(name: string, size: number): Promise<{ name: string; copy: boolean }> {
    const ext = extensionOf(name);
    const stem = name.slice(0, name.length - ext.length);
    for (let number = 1; ; number++) {
      const candidate = number === 1 ? name : `${stem}_${number}${ext}`;
      const key = candidate.toLowerCase();
      if (this.given.has(key)) continue;
      if (!this.present.has(key)) return this.give(candidate, true);
      const there = await this.files.stat(joinPath(this.folder, candidate));
      if (there?.kind === 'file' && there.size === size) return this.give(candidate, false);
    }
  }

  private give(name: string, copy: boolean) {
    this.given.add(name.toLowerCase());
    this.present.add(name.toLowerCase());
    return { name, copy };
  }
}

/**
 * Copies the media root's files among `paths` into `folder` and answers what the ".hinv" lists.
 * Files missing, links and paths outside the root are left out (the other computer reports them
 * missing). A link at `folder` stops the save: writes through it could land anywhere.
 */
export async function carryMedia(files: FileAccess, paths: readonly string[], root: string, folder: string, progress: TravelProgress): Promise<TravelledMedia[]> {
  const sources = paths.filter((path) => isInsideMediaRoot(path, root) && cleanMediaName(path) !== null);
  if (sources.length === 0) return [];
  if ((await files.stat(folder))?.kind === 'symlink') throw new Error(`Há um link simbólico em ${folder}.`);
  await files.mkdir(folder);
  const names = await FolderNames.of(files, folder);
  const travelled: TravelledMedia[] = [];
  for (const [index, source] of sources.entries()) {
    progress(index + 1, sources.length);
    const status = await files.stat(source);
    if (status?.kind !== 'file') continue;
    const placed = await names.place(cleanMediaName(source) as string, status.size);
    if (placed.copy) await files.copyFile(source, joinPath(folder, placed.name));
    travelled.push({ path: source, file: placed.name });
  }
  return travelled;
}
