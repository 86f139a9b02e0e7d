// The layout editor slice as components read it.
import { useSliceActions, useSliceState } from '../../lib/store/StoreProvider';
import type { LayoutEditorActions, LayoutEditorState } from './layoutEditorSlice';

export const useLayoutEditorOpen = (): boolean => useSliceState('layoutEditor', (state: LayoutEditorState) => state.open);
export const useLayoutEditorActions = (): LayoutEditorActions => useSliceActions('layoutEditor');
