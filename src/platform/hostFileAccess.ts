// The host's file services behind the small file seam that the interface's own file stores
// (layouts, themes, wide-screen set-up, portable schedules) use, so those stores never import
// the bridge.

import { FileTooLargeError, type FileAccess, type FileKind } from '../lib/fileAccess';
import { copyFile, exists, mkdir, readDir, readTextFile, remove, stat, writeTextFile } from './fs';
import { documentDir } from './paths';

function kindOf(entry: { isSymlink: boolean; isDirectory: boolean; isFile: boolean }): FileKind {
  // The link flag first: the host's folder listing says whether a link's target is a folder.
  if (entry.isSymlink) return 'symlink';
  if (entry.isDirectory) return 'directory';
  return entry.isFile ? 'file' : 'other';
}

export const hostFileAccess: FileAccess = {
  documentDir,
  exists,
  mkdir: (path) => mkdir(path, { recursive: true }),
  async readTextFile(path, { maxBytes } = {}) {
    if (maxBytes === undefined) return readTextFile(path);
    // Sized before it is read (through a link too), so an oversized file never crosses the
    // bridge; the host holds the same limit while it reads, for a file that grows meanwhile.
    const status = await stat(path, { follow: true });
    if (status && status.size > maxBytes) throw new FileTooLargeError(status.size, maxBytes);
    return readTextFile(path, { maxBytes });
  },
  writeTextFile,
  copyFile,
  async stat(path) {
    const status = await stat(path);
    return status && { kind: kindOf(status), size: status.size, modifiedMs: status.modifiedAt };
  },
  readDir: async (path) => (await readDir(path)).map((entry) => ({ name: entry.name, kind: kindOf(entry) })),
  remove: (path, options) => remove(path, { recursive: options?.recursive ?? false }),
};
