// The media library's disk in the program: the host's fs, path and asset services.
import { convertFileSrc } from './assets';
import { isShell } from './bridge';
import { mkdir, readDir, remove } from './fs';
import type { MediaDisk } from './localMedia';
import { documentDir, join, normalize } from './paths';

export const hostMediaDisk: MediaDisk = {
  available: isShell,
  documentDir,
  join,
  normalize,
  mkdir: (path) => mkdir(path, { recursive: true }),
  readDir,
  remove: (path) => remove(path, { recursive: true }),
  addressOf: convertFileSrc,
};
