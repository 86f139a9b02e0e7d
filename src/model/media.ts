// The local media library's rules that need no disk: which files count as pictures or videos,
// how names sort and are cleaned, which addresses play as video, the thumbnail cache's eviction
// and the background picker's merged list. The renderer, the library module and the screens all
// read them here so a file is classified the same way everywhere.

export type LibraryMediaKind = 'image' | 'video';

/** A file of the media folder (property names are the ones the screens and records read). */
export interface MediaFileEntry {
  name: string;
  relativePath: string;
  fullPath: string;
  url: string;
  type: LibraryMediaKind;
  ext: string;
}

export interface MediaFolderEntry {
  name: string;
  relativePath: string;
  fullPath: string;
}

/** A folder of the tree: `depth` 0 for folders directly under the listed one. */
export interface MediaTreeFolder extends MediaFolderEntry {
  depth: number;
  subFolders: MediaTreeFolder[];
}

export interface MediaListing {
  currentRelativePath: string;
  folders: MediaFolderEntry[];
  files: MediaFileEntry[];
}

export const PICTURE_EXTENSIONS: readonly string[] = ['.png', '.jpg', '.jpeg', '.gif', '.webp', '.bmp', '.svg'];
export const VIDEO_EXTENSIONS: readonly string[] = ['.mp4', '.webm', '.mov', '.m4v', '.mkv', '.avi'];
/** Addresses also play as video with ".ogg", which the library itself does not list. */
const VIDEO_ADDRESS_EXTENSIONS: readonly string[] = [...VIDEO_EXTENSIONS, '.ogg'];

/** The text from the last "." on, in lower case ("" without a dot). */
export function extensionOf(name: string): string {
  const dot = name.lastIndexOf('.');
  return dot < 0 ? '' : name.slice(dot).toLowerCase();
}

/** The library's kind of a file name, or null for a file the library does not list. */
export function mediaKindOf(name: string): LibraryMediaKind | null {
  const ext = extensionOf(name);
  if (PICTURE_EXTENSIONS.includes(ext)) return 'image';
  if (VIDEO_EXTENSIONS.includes(ext)) return 'video';
  return null;
}

const collator = new Intl.Collator('pt-BR', { numeric: true, sensitivity: 'base' });

/** Natural order ignoring case and accents: "Aviso 2" before "Aviso 10", "Árvore" beside "arvore". */
export const compareMediaNames = (a: string, b: string): number => collator.compare(a, b);

export const sortByName = <T extends { name: string }>(entries: readonly T[]): T[] =>
  [...entries].sort((a, b) => compareMediaNames(a.name, b.name));

/** Names the listing never shows: empty ones and hidden ones (which also covers "." and ".."). */
export const isListedName = (name: string): boolean => name !== '' && !name.startsWith('.');

const UNSAFE_FOLDER_CHARACTERS = /[/\\?%*:|"<>]/g;

/**
 * The folder name the operator typed, made safe for every file system, or null when nothing
 * usable is left. A name starting with "." is refused too: ".." would climb out of the parent
 * and ".x" would be created but never listed.
 */
export function cleanFolderName(typed: string): string | null {
  const name = typed.trim().replace(UNSAFE_FOLDER_CHARACTERS, '_');
  return isListedName(name) ? name : null;
}

/** The text after the last "/" or "\" of a path ("" for a path ending in a separator). */
export function fileNameOf(path: string): string {
  return path.slice(Math.max(path.lastIndexOf('/'), path.lastIndexOf('\\')) + 1);
}

/** The relative path of `name` inside the folder at `parent` ("" is the root). */
export const childRelativePath = (parent: string, name: string): string => (parent === '' ? name : `${parent}/${name}`);

const VIDEO_FOLDER = /[/\\]videos[/\\]/;

/**
 * Whether an address plays as a video. The path before "?" decides by its extension; a picture
 * extension wins, so a picture kept in a "videos" folder still draws as a picture; a file
 * without a known extension inside a "videos" folder is a video. A "blob:" address counts
 * when it names video.
 */
export function isVideoAddress(address: string): boolean {
  let text: string;
  let folderRule = true;
  try {
    text = decodeURIComponent(address);
  } catch {
    text = address;
    folderRule = false;
  }
  const path = text.toLowerCase().split('?')[0];
  if (VIDEO_ADDRESS_EXTENSIONS.some((ext) => path.endsWith(ext))) return true;
  if (address.startsWith('blob:') && address.includes('video')) return true;
  if (PICTURE_EXTENSIONS.some((ext) => path.endsWith(ext))) return false;
  return folderRule && VIDEO_FOLDER.test(path);
}

/**
 * A map that keeps at most `limit` entries and, when full, drops the one added earliest; reading
 * an entry does not make it younger (a thumbnail used often is as cheap to redo as any other).
 */
export class FifoCache<K, V> {
  private readonly entries = new Map<K, V>();

  constructor(private readonly limit: number) {}

  get(key: K): V | undefined {
    return this.entries.get(key);
  }

  has(key: K): boolean {
    return this.entries.has(key);
  }

  set(key: K, value: V): void {
    if (!this.entries.has(key) && this.entries.size >= this.limit) {
      const oldest = this.entries.keys().next();
      if (!oldest.done) this.entries.delete(oldest.value);
    }
    this.entries.set(key, value);
  }

  get size(): number {
    return this.entries.size;
  }
}

/** What the background picker shows of a file: the library's entries and schedule media slides alike. */
export interface PickerMedia {
  url: string;
  name: string;
  fullPath?: string;
}

/**
 * The picker's list: the library's files, then the schedule's, each shown once. Two entries are
 * the same file when they share a full path, or, without a path, the same address; the first kept.
 */
export function mergePickerMedia<T extends PickerMedia>(library: readonly T[], schedule: readonly T[]): T[] {
  const seen = new Set<string>();
  const merged: T[] = [];
  for (const entry of [...library, ...schedule]) {
    const key = entry.fullPath ? `path:${entry.fullPath}` : `url:${entry.url}`;
    if (seen.has(key)) continue;
    seen.add(key);
    merged.push(entry);
  }
  return merged;
}
