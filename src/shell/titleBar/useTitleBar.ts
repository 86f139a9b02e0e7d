// The title bar's slice as the shell's components read it.
import { useSliceActions, useSliceState } from '../../lib/store/StoreProvider';
import type { TitleBarActions, TitleBarState } from './titleBarSlice';

export const useTitleBar = <T,>(selector: (state: TitleBarState) => T): T => useSliceState('titleBar', selector);
export const useTitleBarActions = (): TitleBarActions => useSliceActions('titleBar');
