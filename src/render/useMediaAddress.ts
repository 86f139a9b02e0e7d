// The loadable address of a local path, for views. The host's address prefix arrives a moment
// after the page starts; a view drawn before that shows the raw path and would keep it, so the
// hook re-renders its view when the resolver is installed.
import { useSyncExternalStore } from 'react';
import { displayAddress, currentMediaAddressResolver, onMediaAddressResolver } from './backgroundSource';

/** Re-renders the calling view when local paths start resolving to other addresses. */
export function useMediaResolver(): void {
  useSyncExternalStore(onMediaAddressResolver, currentMediaAddressResolver);
}

/** The address at which the page loads `path` ("" for an empty path). */
export function useMediaAddress(path: string): string {
  useMediaResolver();
  return path === '' ? '' : displayAddress(path);
}
