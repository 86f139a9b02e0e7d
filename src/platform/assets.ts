// Local media addresses. The web view cannot play video from the app's own scheme, so the host
// serves local files over a loopback address with a per-run secret; it serves only files in
// the file scope. The prefix is asked once; after that addresses are made without a round
// trip. Web, "blob:" and "data:" addresses are the media resolver's business and never come
// here. Outside the shell a path cannot be loaded and is returned unchanged.

import { callService, isShell } from './bridge';

let basePromise: Promise<string> | undefined;

/** The address prefix of this run's media server ("http://127.0.0.1:<port>/<token>"). */
export function assetBase(): Promise<string> {
  basePromise ??= (callService('asset', 'baseUrl') as Promise<string>).catch((error: unknown) => {
    basePromise = undefined;  // the next call asks again
    throw error;
  });
  return basePromise;
}

const KEEP = /[A-Za-z0-9\-._~/]/;

/** Percent-encodes every UTF-8 byte of `path` except "/" and the unreserved characters. */
export function encodePath(path: string): string {
  let encoded = '';
  for (const char of path) {
    if (KEEP.test(char)) {
      encoded += char;
      continue;
    }
    for (const byte of new TextEncoder().encode(char)) encoded += `%${byte.toString(16).toUpperCase().padStart(2, '0')}`;
  }
  return encoded;
}

/** The address of the absolute `path` under a known prefix. */
export function assetAddress(base: string, path: string): string {
  return base + encodePath(path);
}

/** The address at which a web view can load the local file `path`. */
export async function convertFileSrc(path: string): Promise<string> {
  if (!isShell()) return path;
  return assetAddress(await assetBase(), path);
}

/** Forgets the cached prefix (tests). */
export function resetAssetBase(): void {
  basePromise = undefined;
}
