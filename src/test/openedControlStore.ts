// The control window's real store, signed out and quiet, with one schedule open: the starting
// point of component tests of the live screen's parts.
import { createControlStore } from '../app/store/createControlStore';
import type { Schedule } from '../model/records';
import { quietProjectionPorts } from './quietProjectionPorts';

export function openedControlStore(schedule: Schedule) {
  const store = createControlStore({
    startup: { checkSession: () => new Promise<never>(() => {}), closeSplash: null },
    titleBar: { readChangelogSeen: () => null, writeChangelogSeen: () => {} },
    projection: quietProjectionPorts(),
  });
  store.setState((shape) => ({ state: { ...shape.state, library: { ...shape.state.library, schedules: [schedule] } } }));
  store.getState().actions.live.openSchedule(schedule.id);
  return store;
}
