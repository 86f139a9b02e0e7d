// Paths through the host's "path" service, so they use the system's separator and the
// system's idea of the Documents folder. Outside the shell the text operations run here with
// "/" (there is no disk to point at), and documentDir rejects.

import { callService, isShell } from './bridge';

/** The folder of the program's own files under Documents. */
export const PROGRAM_FOLDER = 'HinovaPro';

export type BaseDirectory = 'document' | 'appConfig' | 'appData' | 'appLocalData' | 'appCache' | 'appLog';

/** Absolute path of a base folder; rejects when the Documents folder does not exist. */
export async function baseDirectory(directory: BaseDirectory): Promise<string> {
  return (await callService('path', 'resolveDirectory', { directory })) as string;
}

export const documentDir = () => baseDirectory('document');

/** "." and ".." resolved, repeated and trailing "/" removed; "" becomes ".". */
export function normalizeLocally(path: string): string {
  if (path === '') return '.';
  const absolute = path.startsWith('/');
  const parts: string[] = [];
  for (const part of path.split('/')) {
    if (part === '' || part === '.') continue;
    if (part === '..' && parts.length > 0 && parts[parts.length - 1] !== '..') parts.pop();
    else if (part !== '..' || !absolute) parts.push(part);
  }
  const joined = parts.join('/');
  return absolute ? `/${joined}` : joined || '.';
}

function joinLocally(parts: string[]): string {
  let joined = '';
  for (const part of parts) {
    if (part === '') continue;
    joined = part.startsWith('/') || joined === '' ? part : `${joined}/${part}`;
  }
  return normalizeLocally(joined);
}

function basenameLocally(path: string): string {
  const normal = normalizeLocally(path);
  return normal === '/' ? '' : normal.slice(normal.lastIndexOf('/') + 1);
}

async function pathOperation<T>(operation: string, params: Record<string, unknown>, local: () => T): Promise<T> {
  if (!isShell()) return local();
  return (await callService('path', operation, params)) as T;
}

export const join = (...paths: string[]) => pathOperation('join', { paths }, () => joinLocally(paths));

export const normalize = (path: string) => pathOperation('normalize', { path }, () => normalizeLocally(path));

export const dirname = (path: string) =>
  pathOperation('dirname', { path }, () => {
    const normal = normalizeLocally(path);
    const slash = normal.lastIndexOf('/');
    if (slash < 0) return '.';
    return slash === 0 ? '/' : normal.slice(0, slash);
  });

export const basename = (path: string, ext?: string) =>
  pathOperation('basename', { path, ext }, () => {
    const name = basenameLocally(path);
    return ext && name.length > ext.length && name.endsWith(ext) ? name.slice(0, -ext.length) : name;
  });

/** The extension without its dot ("" for none and for names like ".bashrc"). */
export const extname = (path: string) =>
  pathOperation('extname', { path }, () => {
    const name = basenameLocally(path);
    const dot = name.lastIndexOf('.');
    return dot > 0 ? name.slice(dot + 1) : '';
  });

export const isAbsolute = (path: string) => pathOperation('isAbsolute', { path }, () => path.startsWith('/'));

/** join() made absolute against the host's working folder ("/" outside the shell). */
export const resolve = (...paths: string[]) => pathOperation('resolve', { paths }, () => joinLocally(['/', ...paths]));
