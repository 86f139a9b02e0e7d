// The start-up slice as the shell's components read it.
import { useSliceActions, useSliceState } from '../../lib/store/StoreProvider';
import type { StartupActions, StartupState } from './startupSlice';

export const useStartup = <T,>(selector: (state: StartupState) => T): T => useSliceState('startup', selector);
export const useStartupActions = (): StartupActions => useSliceActions('startup');
