// How the background layer reads a theme's picture or video address, and where a local path
// becomes an address the page can load. The host's media address resolver arrives with the host
// services; until one is installed, addresses are used unchanged, which is also the rule for an
// address that cannot be resolved.

const VIDEO_EXTENSIONS = ['.mp4', '.webm', '.mov', '.ogg', '.m4v'];

/** A video when the path before "?" ends in a video extension, or a blob address naming video. */
export function isVideoAddress(address: string): boolean {
  const path = address.split('?')[0].toLowerCase();
  if (VIDEO_EXTENSIONS.some((extension) => path.endsWith(extension))) return true;
  return address.startsWith('blob:') && address.includes('video');
}

export type MediaAddressResolver = (pathOrAddress: string) => string;

const PASS_THROUGH = /^(https?:|blob:|data:)/i;
let localResolver: MediaAddressResolver = (path) => path;

/** Installed once by the shell when it can serve local files to the page. */
export function setMediaAddressResolver(resolver: MediaAddressResolver): void {
  localResolver = resolver;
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
