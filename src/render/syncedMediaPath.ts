// A theme synced from another computer carries that computer's path to a background picture or
// video ("C:\Users\ana\Documents\HinovaPro\midia\videos\culto.mp4"). The file is looked for at the
// same place in this computer's media folder, so a background chosen on one computer shows on
// every computer whose media folder holds the file. Only the drawing reads the moved path; the
// stored theme keeps what it had. Pure.

const SYNCED_MEDIA = /[\\/]HinovaPro[\\/](midia[\\/].+)$/;
// A scheme of two or more letters is an address ("https:", "blob:"); "C:" is a drive.
const ADDRESS = /^[a-z][a-z0-9+.-]+:/i;

/**
 * The local path under `programFolder` (this computer's Documents/HinovaPro) for a stored path
 * inside some computer's "HinovaPro/midia/"; any other path unchanged. A path that climbs out
 * with ".." is left as it was rather than moved, so it never reaches beyond the media folder.
 */
export function relocateSyncedMediaPath(stored: string, programFolder: string): string {
  const match = ADDRESS.test(stored) ? null : SYNCED_MEDIA.exec(stored);
  if (!match) return stored;
  const parts = match[1].split(/[\\/]/);
  if (parts.some((part) => part === '..' || part === '.')) return stored;
  return `${programFolder.replace(/[\\/]+$/, '')}/${parts.filter((part) => part !== '').join('/')}`;
}
