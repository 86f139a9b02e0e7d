// What the media tab (tree) and the media browser (centre) share: the library module, the
// selected folder, and a counter that tells the browser to read its folder again from disk. The
// background pickers below get the same library module.
import { createContext, useContext, useEffect, useMemo, useState, type ReactNode } from 'react';
import type { LocalMedia } from '../../platform/localMedia';
import { PickerMediaContext } from '../../render/backgrounds/pickerMediaContext';

interface MediaLibraryState {
  media: LocalMedia;
  /** Relative path of the selected folder; "" is the root. */
  folder: string;
  selectFolder(relativePath: string): void;
  /** Bumped by every change that the browser must re-read with force. */
  reloads: number;
  reloadBrowser(): void;
}

const MediaLibraryContext = createContext<MediaLibraryState | null>(null);

/** Where the page cannot say when it is idle, this long after the window is up. */
const IDLE_FALLBACK_MS = 2000;

/**
 * Reads the media folders once the window is idle after start, so the first "Mídia" click answers
 * from the listing cache: reading a folder of hundreds of files took most of that click's time.
 */
function useListingsReadAhead(media: LocalMedia): void {
  useEffect(() => {
    if (!media.available()) return;
    const readAhead = () => void media.folderTree();
    if (typeof window.requestIdleCallback === 'function') {
      const handle = window.requestIdleCallback(readAhead, { timeout: IDLE_FALLBACK_MS });
      return () => window.cancelIdleCallback(handle);
    }
    const timer = setTimeout(readAhead, IDLE_FALLBACK_MS);
    return () => clearTimeout(timer);
  }, [media]);
}

export function MediaLibraryProvider({ media, children }: { media: LocalMedia; children: ReactNode }) {
  const [folder, selectFolder] = useState('');
  const [reloads, setReloads] = useState(0);
  useListingsReadAhead(media);
  const value = useMemo(
    () => ({ media, folder, selectFolder, reloads, reloadBrowser: () => setReloads((n) => n + 1) }),
    [media, folder, reloads],
  );
  return (
    <MediaLibraryContext.Provider value={value}>
      <PickerMediaContext.Provider value={media}>{children}</PickerMediaContext.Provider>
    </MediaLibraryContext.Provider>
  );
}

export function useMediaLibrary(): MediaLibraryState {
  const state = useContext(MediaLibraryContext);
  if (!state) throw new Error('MediaLibraryProvider ausente.');
  return state;
}
