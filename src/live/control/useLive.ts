// The live slice as the live screen's components read it.
import { useSliceActions, useSliceState } from '../../lib/store/StoreProvider';
import { useProjection } from '../projection/useProjection';
import { isProjecting } from './liveDerived';
import type { LiveActions, LiveSliceState } from './liveSlice';

export const useLive = <T,>(selector: (state: LiveSliceState) => T): T => useSliceState('live', selector);
export const useLiveActions = (): LiveActions => useSliceActions('live');
export const useIsProjecting = (): boolean => useProjection(isProjecting);
