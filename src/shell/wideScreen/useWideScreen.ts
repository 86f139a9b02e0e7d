// The wide-screen slice as the dialog and the outputs panel's door read it.
import { useSliceActions, useSliceState } from '../../lib/store/StoreProvider';
import type { WideScreenActions, WideScreenState } from './wideScreenSlice';

export const useWideScreen = <T,>(selector: (state: WideScreenState) => T): T => useSliceState('wideScreen', selector);
export const useWideScreenActions = (): WideScreenActions => useSliceActions('wideScreen');
