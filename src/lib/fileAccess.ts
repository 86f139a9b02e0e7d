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
  readTextFile(path: string): Promise<string>;
  writeTextFile(path: string, contents: string): Promise<void>;
  /** Copies a file byte for byte, replacing `to` when it exists. */
  copyFile(from: string, to: string): Promise<void>;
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
