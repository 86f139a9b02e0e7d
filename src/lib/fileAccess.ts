// The file operations that the interface's own file stores (layouts, themes, wide-screen set-up)
// need from the desktop host. The shell installs an implementation backed by the host's file
// services when the bridge is present; in a plain browser nothing is installed and those stores
// live in local storage and memory only.
//
// Every operation may reject with an Error whose message is a clear Portuguese text.

export interface FileAccess {
  /** The user's Documents folder. */
  documentDir(): Promise<string>;
  exists(path: string): Promise<boolean>;
  /** Creates the folder and any missing parents; an existing folder is not an error. */
  mkdir(path: string): Promise<void>;
  /**
   * The file's text. With `maxBytes`, a larger file rejects with a FileTooLargeError before any
   * of it is read, so an oversized outside file never crosses into the page's memory.
   */
  readTextFile(path: string, options?: { maxBytes?: number }): Promise<string>;
  writeTextFile(path: string, contents: string): Promise<void>;
  /** Copies a file byte for byte, replacing `to` when it exists (through a temporary file, so a
   * failed copy leaves the old `to` whole). */
  copyFile(from: string, to: string): Promise<void>;
  /** What is at `path` itself (a symlink is described, never followed); null when nothing is. */
  stat(path: string): Promise<FileStat | null>;
  /** The folder's entries by name; a symlink is listed as 'symlink', never followed. */
  readDir(path: string): Promise<DirEntry[]>;
  /**
   * Removes a file, a symlink (the link, never what it points to) or an empty folder; nothing
   * at `path` is not an error. A folder with entries rejects, unless `recursive`: then it goes
   * with everything in it, the links met inside unlinked, never followed.
   */
  remove(path: string, options?: { recursive?: boolean }): Promise<void>;
}

export type FileKind = 'file' | 'directory' | 'symlink' | 'other';

export interface FileStat {
  kind: FileKind;
  /** Bytes for a file, 0 for anything else. */
  size: number;
  modifiedMs: number;
}

export interface DirEntry {
  name: string;
  kind: FileKind;
}

/** A read refused because the file is over the caller's limit; nothing of it was read. */
export class FileTooLargeError extends Error {
  readonly size: number;
  readonly maxBytes: number;

  constructor(size: number, maxBytes: number) {
    super(`O arquivo é grande demais (${formatMegabytes(size)}; limite de ${formatMegabytes(maxBytes)}).`);
    this.name = 'FileTooLargeError';
    this.size = size;
    this.maxBytes = maxBytes;
  }
}

function formatMegabytes(bytes: number): string {
  return `${(bytes / (1024 * 1024)).toLocaleString('pt-BR', { maximumFractionDigits: 1 })} MB`;
}

let installed: FileAccess | null = null;

export function installFileAccess(access: FileAccess | null): void {
  installed = access;
}

/** The host's file access, or null outside the desktop host. */
export function fileAccess(): FileAccess | null {
  return installed;
}

/** Joins path parts with "/", which every platform the host runs on accepts. */
export function joinPath(...parts: string[]): string {
  return parts
    .map((part, index) => (index === 0 ? part.replace(/[\\/]+$/, '') : part.replace(/^[\\/]+|[\\/]+$/g, '')))
    .filter((part, index) => index === 0 || part !== '')
    .join('/');
}
