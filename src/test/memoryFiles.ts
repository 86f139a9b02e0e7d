// An in-memory stand-in for the host's file seam, with switches for the failures the file stores
// must survive and a gate that holds writes so tests can interleave them. Folders are implied by
// the paths of files and links under them, or made with mkdir; a link is read through like the
// host does, but listed, sized and removed as itself.
import { FileTooLargeError, type DirEntry, type FileAccess, type FileStat } from '../lib/fileAccess';

export interface MemoryFiles extends FileAccess {
  files: Record<string, string>;
  /** Symbolic links: the link's path to the path it points at. */
  links: Record<string, string>;
  /** Folders made with mkdir (folders holding a file or link need no entry). */
  folders: Set<string>;
  /** Last write time of each file, from Date.now() (fake timers steer it). */
  modified: Record<string, number>;
  failReads: boolean;
  failWrites: boolean;
  /** While set, each write waits for this promise before it lands. */
  writeGate: Promise<void> | null;
}

const parentOf = (path: string) => path.slice(0, Math.max(path.lastIndexOf('/'), 0));

export function memoryFiles(initial: Record<string, string> = {}, documents = '/home/op/Documentos'): MemoryFiles {
  const isFolder = (path: string) =>
    seam.folders.has(path) ||
    [...Object.keys(seam.files), ...Object.keys(seam.links), ...seam.folders].some((entry) => entry.startsWith(`${path}/`));
  const kindAt = (path: string): FileStat['kind'] | null => {
    if (Object.hasOwn(seam.links, path)) return 'symlink';
    if (Object.hasOwn(seam.files, path)) return 'file';
    return isFolder(path) ? 'directory' : null;
  };
  const target = (path: string) => (Object.hasOwn(seam.links, path) ? seam.links[path] : path);
  const contents = (path: string) => {
    if (seam.failReads) throw new Error('permissão negada');
    const real = target(path);
    if (!Object.hasOwn(seam.files, real)) throw new Error(`arquivo não encontrado: ${path}`);
    return seam.files[real];
  };
  const write = (path: string, text: string) => {
    seam.files[path] = text;
    seam.modified[path] = Date.now();
    delete seam.links[path];
  };

  const seam: MemoryFiles = {
    files: { ...initial },
    links: {},
    folders: new Set(),
    modified: Object.fromEntries(Object.keys(initial).map((path) => [path, Date.now()])),
    failReads: false,
    failWrites: false,
    writeGate: null,
    documentDir: async () => documents,
    exists: async (path) => kindAt(path) !== null,
    mkdir: async (path) => {
      for (let folder = path; folder !== ''; folder = parentOf(folder)) seam.folders.add(folder);
    },
    readTextFile: async (path, { maxBytes } = {}) => {
      const text = contents(path);
      const size = new TextEncoder().encode(text).length;
      if (maxBytes !== undefined && size > maxBytes) throw new FileTooLargeError(size, maxBytes);
      return text;
    },
    writeTextFile: async (path, text) => {
      if (seam.writeGate) await seam.writeGate;
      if (seam.failWrites) throw new Error('disco cheio');
      write(path, text);
    },
    copyFile: async (from, to) => {
      const text = contents(from);
      if (seam.failWrites) throw new Error('disco cheio');
      write(to, text);
    },
    stat: async (path) => {
      const kind = kindAt(path);
      if (kind === null) return null;
      const size = kind === 'file' ? new TextEncoder().encode(seam.files[path]).length : 0;
      return { kind, size, modifiedMs: seam.modified[path] ?? 0 };
    },
    readDir: async (path) => {
      if (kindAt(target(path)) !== 'directory') throw new Error(`pasta não encontrada: ${path}`);
      const prefix = `${target(path)}/`;
      const names = new Set(
        [...Object.keys(seam.files), ...Object.keys(seam.links), ...seam.folders]
          .filter((entry) => entry.startsWith(prefix))
          .map((entry) => entry.slice(prefix.length).split('/')[0]),
      );
      return [...names].sort().map((name): DirEntry => ({ name, kind: kindAt(prefix + name) ?? 'other' }));
    },
    remove: async (path, { recursive = false } = {}) => {
      if (seam.failWrites) throw new Error('disco cheio');
      const kind = kindAt(path);
      if (kind === 'directory') {
        const inside = (entry: string) => entry.startsWith(`${path}/`);
        if (!recursive && (await seam.readDir(path)).length > 0) throw new Error(`a pasta não está vazia: ${path}`);
        for (const entry of Object.keys(seam.files).filter(inside)) delete seam.files[entry];
        for (const entry of Object.keys(seam.links).filter(inside)) delete seam.links[entry];
        for (const entry of [...seam.folders].filter(inside)) seam.folders.delete(entry);
        seam.folders.delete(path);
      }
      delete seam.links[path];
      delete seam.files[path];
      delete seam.modified[path];
      // As on disk, the folder outlives its last entry.
      if (kind !== null && parentOf(path) !== '') await seam.mkdir(parentOf(path));
    },
  };
  return seam;
}
