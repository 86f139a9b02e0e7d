// What the media tab (tree) and the media browser (centre) share: the library module, the
// selected folder, and a counter that tells the browser to read its folder again from disk. The
// background pickers below get the same library module.
import { createContext, useContext, useMemo, useState, type ReactNode } from 'react';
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

export function MediaLibraryProvider({ media, children }: { media: LocalMedia; children: ReactNode }) {
  const [folder, selectFolder] = useState('');
  const [reloads, setReloads] = useState(0);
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
