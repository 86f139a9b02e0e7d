// The host's file services behind the small file seam that the interface's own file stores
// (layouts, themes, wide-screen set-up) use, so those stores never import the bridge.

import type { FileAccess } from '../lib/fileAccess';
import { copyFile, exists, mkdir, readTextFile, writeTextFile } from './fs';
import { documentDir } from './paths';

export const hostFileAccess: FileAccess = {
  documentDir,
  exists,
  mkdir: (path) => mkdir(path, { recursive: true }),
  readTextFile,
  writeTextFile,
  copyFile,
};
