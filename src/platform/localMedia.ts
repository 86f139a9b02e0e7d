// The local media library: the folder "midia" under Documents/HinovaPro, its listings, its
// folders, copies into it and deletions from it, and the addresses at which the page loads its
// files. Every operation catches its own failure, writes one console line and answers an empty
// listing, false or the unchanged address; none of them throws to the screens.
//
// It reaches the disk through a MediaDisk port (the host's fs, path and asset services in the
// program, an in-memory disk in tests) and copies files in through the host's import job
// (MediaImporter), so a large video never crosses the bridge. Outside the desktop host there is
// no disk: the root is "/midia", listings are empty and every write answers false untried.
//
// Listings are cached per folder until a write through this module forgets them or a refresh
// forces a re-read; files another program adds appear after a refresh.

import {
  childRelativePath,
  cleanFolderName,
  extensionOf,
  fileNameOf,
  isListedName,
  mediaKindOf,
  sortByName,
  type MediaFileEntry,
  type MediaFolderEntry,
  type MediaListing,
  type MediaTreeFolder,
} from '../model/media';
import type { DirEntry } from './fs';
import type { ImportItem } from './mediaImport';

export const BROWSER_MEDIA_ROOT = '/midia';
const ROOT_SEGMENTS = ['HinovaPro', 'midia'];
const ALWAYS_CREATED = ['imagens', 'videos'];
const PASS_THROUGH = /^(blob:|https?:\/\/|data:)/i;

export interface MediaDisk {
  /** False outside the desktop host. */
  available(): boolean;
  documentDir(): Promise<string>;
  join(...parts: string[]): Promise<string>;
  /** "." and ".." resolved, the system's separator. */
  normalize(path: string): Promise<string>;
  /** Creates the folder and its missing parents. */
  mkdir(path: string): Promise<void>;
  readDir(path: string): Promise<DirEntry[]>;
  /** Removes a file, or a folder with everything in it; a link goes, never what it points to. */
  remove(path: string): Promise<void>;
  /** The address at which the page loads a local file. */
  addressOf(path: string): Promise<string>;
}

export interface CopyProgress {
  /** Index in the items given, from 0. */
  index: number;
  name: string;
  bytesDone: number;
  bytesTotal: number;
}

export interface CopyFailure {
  name: string;
  /** "unsupported", "no_space", or another code of the host. */
  code: string;
  message: string;
}

export interface ImportOutcome {
  copied: string[];
  failed: CopyFailure[];
  cancelled: boolean;
}

/** The host's import job: one job at a time, copied on the host's own thread. */
export interface MediaImporter {
  run(items: ImportItem[], onProgress: (progress: CopyProgress) => void): Promise<ImportOutcome>;
  /** Stops the running job; the file being copied leaves nothing behind. */
  cancel(): Promise<void>;
}

export interface CopyInResult extends ImportOutcome {
  /** True when the job ran to the end (failed files aside). */
  ok: boolean;
}

export interface AllMedia {
  images: MediaFileEntry[];
  videos: MediaFileEntry[];
}

interface CachedListing {
  listing: MediaListing;
  /** Relative paths of the folders that are symbolic links: shown, never descended. */
  links: Set<string>;
}

/**
 * The full path of an entry read from `folder`. Built here rather than by the host's join: a
 * folder of 500 files would otherwise cost 500 bridge round trips, and a name read from a folder
 * holds no separator to resolve.
 */
function entryPath(folder: string, name: string): string {
  const separator = folder.includes('\\') && !folder.includes('/') ? '\\' : '/';
  return folder.endsWith(separator) ? folder + name : folder + separator + name;
}

const emptyListing = (relativePath: string): MediaListing => ({ currentRelativePath: relativePath, folders: [], files: [] });
const isRootPath = (relativePath: string) => relativePath === '' || relativePath === '/';

function kindOfEntry(entry: DirEntry): 'folder' | 'file' {
  if (entry.isDirectory) return 'folder';
  if (entry.isFile) return 'file';
  // Some systems say neither (network shares): a name without a dot is taken for a folder.
  return entry.name.includes('.') ? 'file' : 'folder';
}

export type LocalMedia = ReturnType<typeof createLocalMedia>;

export function createLocalMedia(disk: MediaDisk, importer: MediaImporter | null) {
  // Promises, so the tree and the browser asking for one folder at once share a single read.
  const listings = new Map<string, Promise<CachedListing>>();
  const addresses = new Map<string, string>();
  let root: Promise<string> | null = null;
  let ensured: Promise<void> | null = null;

  async function mediaRoot(): Promise<string> {
    if (!disk.available()) return BROWSER_MEDIA_ROOT;
    root ??= disk.documentDir().then((documents) => disk.join(documents, ...ROOT_SEGMENTS));
    try {
      return await root;
    } catch (error) {
      root = null;
      throw error;
    }
  }

  async function ensureMediaRoot(): Promise<string> {
    if (!disk.available()) return BROWSER_MEDIA_ROOT;
    let path = BROWSER_MEDIA_ROOT;
    try {
      path = await mediaRoot();
      const rootPath = path;
      // Once per window: a folder removed behind the program's back comes again with the next
      // forced listing, which creates the folder it reads.
      // Creating the two subfolders (with their parents) creates the root too.
      ensured ??= Promise.all(ALWAYS_CREATED.map((sub) => disk.mkdir(entryPath(rootPath, sub)))).then(() => {});
      await ensured;
    } catch (error) {
      ensured = null;
      console.error('Erro ao garantir diretório de mídias:', error);
    }
    return path;
  }

  const folderOf = async (rootPath: string, relativePath: string) =>
    isRootPath(relativePath) ? rootPath : disk.join(rootPath, relativePath);

  async function resolveAddress(path: string): Promise<string> {
    if (PASS_THROUGH.test(path) || !disk.available() || path === '') return path;
    const known = addresses.get(path);
    if (known !== undefined) return known;
    try {
      const address = await disk.addressOf(path);
      addresses.set(path, address);
      return address;
    } catch {
      return path;
    }
  }

  /** A folder's entries; a missing folder is created first. Only a failed read costs the creation's round trip. */
  async function readCreating(folder: string): Promise<DirEntry[]> {
    try {
      return await disk.readDir(folder);
    } catch {
      await disk.mkdir(folder);
      return disk.readDir(folder);
    }
  }

  async function read(relativePath: string): Promise<CachedListing> {
    const rootPath = await ensureMediaRoot();
    const listed = isRootPath(relativePath) ? '' : relativePath;
    const cached: CachedListing = { listing: emptyListing(listed), links: new Set() };
    if (!disk.available()) return cached;
    const folders: MediaFolderEntry[] = [];
    const files: MediaFileEntry[] = [];
    let folder = rootPath;
    try {
      folder = await folderOf(rootPath, listed);
      for (const entry of await readCreating(folder)) {
        if (!isListedName(entry.name)) continue;
        const fullPath = entryPath(folder, entry.name);
        const relative = childRelativePath(listed, entry.name);
        if (kindOfEntry(entry) === 'folder') {
          folders.push({ name: entry.name, relativePath: relative, fullPath });
          if (entry.isSymlink) cached.links.add(relative);
          continue;
        }
        const type = mediaKindOf(entry.name);
        if (!type) continue;
        const url = await resolveAddress(fullPath);
        files.push({ name: entry.name, relativePath: relative, fullPath, url, type, ext: extensionOf(entry.name) });
      }
    } catch (error) {
      console.error('Erro ao ler diretório de mídia:', folder, error);
    }
    cached.listing = { currentRelativePath: listed, folders: sortByName(folders), files: sortByName(files) };
    return cached;
  }

  // A forced read asked while another forced read of that folder is under way shares it: a
  // refresh forces the tree and the browser's folder at the same moment.
  const forcedReads = new Map<string, Promise<CachedListing>>();
  // What each read gave once it ended, so a view can draw a listing already read in its first frame.
  const settled = new WeakMap<Promise<CachedListing>, MediaListing>();

  async function listCached(relativePath: string, force: boolean): Promise<CachedListing> {
    const known = (force ? forcedReads : listings).get(relativePath);
    if (known) return known;
    const fresh = read(relativePath);
    listings.set(relativePath, fresh);
    void fresh.then((cached) => settled.set(fresh, cached.listing));
    if (force) {
      forcedReads.set(relativePath, fresh);
      void fresh.then(() => forcedReads.get(relativePath) === fresh && forcedReads.delete(relativePath));
    }
    return fresh;
  }

  // A forced read checks the media folders again, once per request rather than once per folder.
  const forgetRoot = (force: boolean) => {
    if (force) ensured = null;
  };

  const list = async (relativePath = '', force = false): Promise<MediaListing> => {
    forgetRoot(force);
    return (await listCached(relativePath, force)).listing;
  };

  /** The cached listing of a folder whose read has ended, or null: never starts a read. */
  function cachedListing(relativePath = ''): MediaListing | null {
    const known = listings.get(relativePath);
    return (known && settled.get(known)) ?? null;
  }

  function forgetListings(): void {
    listings.clear();
  }

  async function folderTree(relativePath = '', depth = 0, force = false): Promise<MediaTreeFolder[]> {
    if (depth === 0) forgetRoot(force);
    const { listing, links } = await listCached(relativePath, force);
    const tree: MediaTreeFolder[] = [];
    for (const folder of listing.folders) {
      // A linked folder may point at an ancestor: descending it would never end.
      const subFolders = links.has(folder.relativePath) ? [] : await folderTree(folder.relativePath, depth + 1, force);
      tree.push({ ...folder, depth, subFolders });
    }
    return tree;
  }

  async function allMedia(relativePath = ''): Promise<AllMedia> {
    const found: AllMedia = { images: [], videos: [] };
    const visit = async (path: string) => {
      const { listing, links } = await listCached(path, false);
      for (const file of listing.files) (file.type === 'video' ? found.videos : found.images).push(file);
      for (const folder of listing.folders) if (!links.has(folder.relativePath)) await visit(folder.relativePath);
    };
    await visit(relativePath);
    return found;
  }

  async function createFolder(parentRelativePath: string, typedName: string): Promise<boolean> {
    if (!disk.available()) return false;
    const name = cleanFolderName(typedName);
    if (name === null) return false;
    try {
      const rootPath = await ensureMediaRoot();
      const parent = await folderOf(rootPath, parentRelativePath);
      await disk.mkdir(await insideRoot(rootPath, await disk.join(parent, name)));
      forgetListings();
      return true;
    } catch (error) {
      console.error('Erro ao criar subpasta de mídia:', error);
      return false;
    }
  }

  /** The normalised path when it lies strictly inside the root; a path outside is refused. */
  async function insideRoot(rootPath: string, path: string): Promise<string> {
    const [normalRoot, normalPath] = await Promise.all([disk.normalize(rootPath), disk.normalize(path)]);
    const prefix = normalRoot.endsWith('/') || normalRoot.endsWith('\\') ? normalRoot : `${normalRoot}/`;
    const windowsPrefix = prefix.replace(/\/$/, '\\');
    if (!normalPath.startsWith(prefix) && !normalPath.startsWith(windowsPrefix)) {
      throw new Error(`caminho fora da pasta de mídias: ${path}`);
    }
    return normalPath;
  }

  async function deleteEntry(fullPath: string): Promise<boolean> {
    if (!disk.available()) return false;
    try {
      const target = await insideRoot(await mediaRoot(), fullPath);
      await disk.remove(target);
      forgetListings();
      return true;
    } catch (error) {
      console.error('Erro ao excluir item de mídia local:', fullPath, error);
      return false;
    }
  }

  async function copyIn(
    sources: readonly string[],
    targetRelativePath: string,
    onProgress: (progress: CopyProgress) => void = () => {},
  ): Promise<CopyInResult> {
    const refused: CopyInResult = { ok: false, copied: [], failed: [], cancelled: false };
    if (!disk.available() || !importer) return refused;
    try {
      const rootPath = await ensureMediaRoot();
      const target = isRootPath(targetRelativePath) ? rootPath : await insideRoot(rootPath, await disk.join(rootPath, targetRelativePath));
      await disk.mkdir(target);
      const items = sources.map((source) => ({ source, targetFolder: target, name: fileNameOf(source) })).filter((item) => item.name !== '');
      const outcome = await importer.run(items, onProgress);
      forgetListings();
      return { ...outcome, ok: !outcome.cancelled };
    } catch (error) {
      console.error('Erro ao copiar arquivos para pasta de mídia:', error);
      forgetListings();
      return refused;
    }
  }

  return {
    available: () => disk.available(),
    mediaRoot: () => mediaRoot().catch(() => BROWSER_MEDIA_ROOT),
    ensureMediaRoot,
    list,
    cachedListing,
    forgetListings,
    folderTree,
    allMedia,
    createFolder,
    deleteEntry,
    copyIn,
    cancelCopy: () => importer?.cancel() ?? Promise.resolve(),
    resolveAddress,
  };
}
