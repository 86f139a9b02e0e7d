// The projection slice as the live screen's components read it.
import { useSliceActions, useSliceState } from '../../lib/store/StoreProvider';
import type { ProjectionActions, ProjectionState } from './projectionSlice';

export const useProjection = <T,>(selector: (state: ProjectionState) => T): T => useSliceState('projection', selector);
export const useProjectionActions = (): ProjectionActions => useSliceActions('projection');
