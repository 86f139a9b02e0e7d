// The Bible slice as the live screen's components read it.
import { useSliceActions, useSliceState } from '../../lib/store/StoreProvider';
import type { BibleActions, BibleState } from './bibleSlice';

export const useBible = <T,>(selector: (state: BibleState) => T): T => useSliceState('bible', selector);
export const useBibleActions = (): BibleActions => useSliceActions('bible');
