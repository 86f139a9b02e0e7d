// The open schedule's file as components read it: the marker of unsaved changes or a missing
// file, and the save, export and import operations.
import type { PortableActions, PortableState } from '../../data/portable/portableSlice';
import { useSliceActions, useSliceState } from '../../lib/store/StoreProvider';

export const usePortableFile = <T,>(selector: (state: PortableState) => T): T => useSliceState('portable', selector);
export const usePortableFileActions = (): PortableActions => useSliceActions('portable');

/** " *" after the schedule's name: changes not yet in its file, or its file is gone. */
export const useUnsavedMarker = (): boolean => usePortableFile((state) => state.dirty || state.missingFile);
