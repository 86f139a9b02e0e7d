// How the background layer reads a theme's picture or video address, and where a local path
// becomes an address the page can load. The host's media address resolver arrives with the host
// services; until one is installed, addresses are used unchanged, which is also the rule for an
// address that cannot be resolved. A page that knows a resolver is coming says so, so that a view
// that must not load twice (a background video) can wait for it.

// The one video rule of the program (the media library's), so a background, a media slide and a
// library card agree on what plays as video.
import { isVideoAddress } from '../model/media';

export { isVideoAddress };

export type MediaAddressResolver = (pathOrAddress: string) => string;

const PASS_THROUGH = /^(https?:|blob:|data:)/i;
let localResolver: MediaAddressResolver = (path) => path;
let resolverAwaited = false;
const resolverListeners = new Set<() => void>();

/** Said by the shell before it asks for its resolver: local paths have no address until then. */
export function awaitMediaAddressResolver(): void {
  resolverAwaited = true;
}

/** Installed once by the shell when it can serve local files to the page. */
export function setMediaAddressResolver(resolver: MediaAddressResolver): void {
  localResolver = resolver;
  resolverAwaited = false;
  for (const listener of resolverListeners) listener();
}

/** Calls `listener` whenever another resolver is installed; returns the unsubscribe. */
export function onMediaAddressResolver(listener: () => void): () => void {
  resolverListeners.add(listener);
  return () => resolverListeners.delete(listener);
}

/** The resolver in use; another one means every local address may have changed. */
export const currentMediaAddressResolver = (): MediaAddressResolver => localResolver;

/** False while `pathOrAddress` is a local path whose address is still to come. */
export const hasFinalAddress = (pathOrAddress: string): boolean => !resolverAwaited || PASS_THROUGH.test(pathOrAddress);

export interface BackgroundMedia {
  /** As stored in the theme: a local path or an address. */
  path: string;
  kind: 'picture' | 'video';
}

/**
 * The theme's background picture or video, or null when it has none (a blank path is none). It
 * is a video when its stored path or the address it is drawn from says so, so the outputs, the
 * thumbnails, the picker and the video clock agree on every background.
 */
export function backgroundMediaOf(theme: { backgroundImage?: unknown }): BackgroundMedia | null {
  const path = theme.backgroundImage;
  if (typeof path !== 'string' || path.trim() === '') return null;
  return { path, kind: isVideoAddress(path) || isVideoAddress(displayAddress(path)) ? 'video' : 'picture' };
}

/** The address to display a background, media slide or image layer. */
export function displayAddress(pathOrAddress: string): string {
  if (PASS_THROUGH.test(pathOrAddress)) return pathOrAddress;
  try {
    return localResolver(pathOrAddress) || pathOrAddress;
  } catch {
    return pathOrAddress;
  }
}
