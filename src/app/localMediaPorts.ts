// The window's media library: the host's disk and import job inside the desktop host. In a plain
// browser there is no disk, unless an end-to-end test set a fixture library before the page
// loaded (window.__HINOVA_MEDIA_FIXTURE__: relative paths under the media root and the
// addresses that serve them); only a test driver's page reads it.
import { isRecord } from '../lib/isRecord';
import { isShell } from '../platform/bridge';
import { hostMediaDisk } from '../platform/hostMediaDisk';
import { hostMediaImporter } from '../platform/hostMediaImporter';
import { createLocalMedia, type LocalMedia } from '../platform/localMedia';
import { memoryMediaDisk } from '../platform/memoryMediaDisk';

declare global {
  interface Window {
    __HINOVA_MEDIA_FIXTURE__?: { files: Record<string, string> };
  }
}

const FIXTURE_DOCUMENTS = '/documentos';

function fixtureLibrary(fixture: unknown): LocalMedia | null {
  if (!isRecord(fixture) || !isRecord(fixture.files)) return null;
  const disk = memoryMediaDisk(FIXTURE_DOCUMENTS);
  for (const [relativePath, address] of Object.entries(fixture.files)) {
    if (typeof address === 'string') disk.addFile(`${FIXTURE_DOCUMENTS}/HinovaPro/midia/${relativePath}`, address);
  }
  return createLocalMedia(disk, null);
}

export function windowLocalMedia(): LocalMedia {
  if (!isShell() && navigator.webdriver) {
    const fixture = fixtureLibrary(window.__HINOVA_MEDIA_FIXTURE__);
    if (fixture) return fixture;
  }
  return createLocalMedia(hostMediaDisk, hostMediaImporter());
}
