// The song editor slice as components read it.
import { useSliceActions, useSliceState } from '../../lib/store/StoreProvider';
import type { SongEditorActions, SongEditorState } from './songEditorSlice';

export const useSongEditor = <T,>(selector: (state: SongEditorState) => T): T => useSliceState('songEditor', selector);
export const useSongEditorActions = (): SongEditorActions => useSliceActions('songEditor');
