// Projection ports that go nowhere, for tests of a control store or root that are about
// something else.
import type { ProjectionPorts } from '../live/projection/projectionSlice';
import { builtinLayouts } from '../render/builtinLayouts';

export function quietProjectionPorts(): ProjectionPorts {
  const none = () => () => {};
  return {
    channel: { post: () => {}, subscribe: none, close: () => {} },
    layouts: { layoutForOutput: () => builtinLayouts()[0], subscribe: none },
    windows: {
      native: false, pageBase: '/', listMonitors: () => Promise.resolve({ monitors: [], primaryIndex: null }),
      removeWindow: () => Promise.resolve(), createWindow: () => { throw new Error('sem janelas'); },
      attachWindow: () => { throw new Error('sem janelas'); }, openPopup: () => null, alert: () => {},
    },
    listMonitors: () => Promise.resolve({ records: [], denied: false }),
    onMonitorsChanged: none,
    publishBroadcast: () => {},
    clock: () => 0,
    savedOutputs: { load: () => ({}), save: () => {} },
    openWindowLabels: () => Promise.resolve([]),
  };
}
