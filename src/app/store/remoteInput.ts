// What the phone's state message is made of, gathered from the store's slices.
import type { RemoteStateInput } from '../../live/remote/remoteStateMessage';
import { isProjecting } from '../../live/control/liveDerived';
import type { WorkingSet } from '../../data/sync/workingSet';
import type { LiveSliceState } from '../../live/control/liveSlice';
import type { ProjectionState } from '../../live/projection/projectionSlice';

export function remoteInput(state: { library: WorkingSet; live: LiveSliceState; projection: ProjectionState }): RemoteStateInput {
  const { library, live, projection } = state;
  const open = library.schedules.find((schedule) => schedule.id === library.openScheduleId);
  return {
    scheduleName: open?.name ?? null,
    items: library.workingItems,
    theme: library.theme,
    projectedItemId: live.live.projectedItemId,
    projectedSlide: live.live.projectedSlide,
    output: projection.output,
    isProjecting: isProjecting(projection),
  };
}
