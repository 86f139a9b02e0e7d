// The real effects of the projection controller in the control window: the projector channel,
// the layout store, the host's windows and monitors (or the browser's pop-ups and screens), the
// broadcast link, and the session storage that carries the open outputs across a reload.
import { openProjectorChannel } from '../../live/projection/projectorChannel';
import type { ProjectionPorts } from '../../live/projection/projectionSlice';
import type { ScreenRecord } from '../../live/projection/screenRecords';
import { isRecord } from '../../lib/isRecord';
import { isShell } from '../../platform/bridge';
import { publishBroadcastState } from '../../platform/broadcastLink';
import { readSessionValue, writeSessionValue } from '../../platform/sessionValue';
import { MONITORS_CHANGED_EVENT, listen } from '../../platform/events';
import { allWindowLabels, availableMonitors, primaryMonitorIndex } from '../../platform/hostWindow';
import { windowOperations } from './windowOperations';
import { layoutStore } from '../../render/layoutStore';
import { stampClock } from './frameLatency';
import { listMonitorRecords, onBrowserScreensChanged } from './monitorListing';

const OPEN_OUTPUTS_KEY = 'hinovapro_open_outputs';

function loadSavedOutputs(): Record<string, ScreenRecord> {
  const parsed = readSessionValue(OPEN_OUTPUTS_KEY);
  if (!isRecord(parsed)) return {};
  return Object.fromEntries(
    Object.entries(parsed).filter(([id, record]) => isRecord(record) && record.id === id && typeof record.label === 'string'),
  ) as Record<string, ScreenRecord>;
}

export function projectionPorts(): ProjectionPorts {
  const native = isShell();
  return {
    channel: openProjectorChannel(),
    layouts: layoutStore(),
    windows: {
      native,
      pageBase: native ? '/' : window.location.pathname,
      async listMonitors() {
        const [monitors, primaryIndex] = await Promise.all([availableMonitors(), primaryMonitorIndex().catch(() => null)]);
        return { monitors, primaryIndex };
      },
      ...windowOperations,
    },
    listMonitors: listMonitorRecords,
    onMonitorsChanged: (listener) => (native ? listen(MONITORS_CHANGED_EVENT, listener) : onBrowserScreensChanged(listener)),
    publishBroadcast: (state) => void publishBroadcastState(state),
    clock: stampClock,
    savedOutputs: { load: native ? loadSavedOutputs : () => ({}), save: (outputs) => writeSessionValue(OPEN_OUTPUTS_KEY, outputs) },
    openWindowLabels: allWindowLabels,
  };
}
