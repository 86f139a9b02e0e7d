// Files through the host's "fs" service. Paths are absolute (build them with ./paths) and must
// lie in the host's file scope: the app folders (minus the host's own stores, such as the local
// backend's folder), Documents, and files picked in a dialog this run; anything else is refused
// before it is touched. Writes replace the file crash-safely. Removing, renaming or writing onto
// a symbolic link acts on the link, never on what it points to; readTextFile refuses a file over
// 64 MiB, or over the caller's maxBytes.
// Outside the shell there is no disk: every call rejects, and callers take their own fallback
// (they check isShell() first).

import { callService } from './bridge';

export interface DirEntry {
  name: string;
  isDirectory: boolean;
  isFile: boolean;
  isSymlink: boolean;
}

export const exists = async (path: string) => (await callService('fs', 'exists', { path })) as boolean;

/** What the host answers for the entry at a path (a symlink described, not followed). */
export interface EntryStatus {
  size: number;
  isFile: boolean;
  isDirectory: boolean;
  isSymlink: boolean;
  /** Milliseconds since the epoch. */
  modifiedAt: number;
}

export const readTextFile = async (path: string, options: { maxBytes?: number } = {}) =>
  (await callService('fs', 'readTextFile', { path, ...options })) as string;

/** null when nothing is at the path. With `follow`, what a read of the path would reach (inside
 * the scope only). */
export const stat = async (path: string, options: { follow?: boolean } = {}) =>
  (await callService('fs', 'stat', { path, ...options })) as EntryStatus | null;

/** Creates the file or replaces its content; the folder must exist (see mkdir). */
export const writeTextFile = async (path: string, contents: string): Promise<void> => {
  await callService('fs', 'writeTextFile', { path, contents });
};

/** Creates the folder and, by default, its missing parents; an existing folder is fine. */
export const mkdir = async (path: string, options: { recursive?: boolean } = {}): Promise<void> => {
  await callService('fs', 'mkdir', { path, recursive: options.recursive ?? true });
};

export const readDir = async (path: string) => (await callService('fs', 'readDir', { path })) as DirEntry[];

/** Removes a file, or a folder with everything in it (unless recursive is false); nothing there
 * is not an error. */
export const remove = async (path: string, options: { recursive?: boolean } = {}): Promise<void> => {
  await callService('fs', 'remove', { path, recursive: options.recursive ?? true });
};

/** Copies `from` to `to`, replacing an existing target. */
export const copyFile = async (from: string, to: string): Promise<void> => {
  await callService('fs', 'copyFile', { from, to });
};

export const rename = async (from: string, to: string): Promise<void> => {
  await callService('fs', 'rename', { from, to });
};
