// The one application store of the control window (zustand, vanilla). It composes the slices
// that the subsystem folders define and gives each slice its ports; components read it through
// the slice hooks of src/lib/store. Output windows and the broadcast page have no store: they
// only draw the frames they receive. How to add a slice: src/app/README.md.
import { createStore, type StoreApi } from 'zustand/vanilla';
import type { SliceDefinition } from '../../lib/store/slice';
import { projectionSlice, type ProjectionActions, type ProjectionPorts, type ProjectionState } from '../../live/projection/projectionSlice';
import { startupSlice, type StartupActions, type StartupPorts, type StartupState } from '../../shell/startup/startupSlice';

export interface ControlState {
  startup: StartupState;
  projection: ProjectionState;
}

export interface ControlActions {
  startup: StartupActions;
  projection: ProjectionActions;
}

/** Every effect the store may run, grouped by the slice that runs it. */
export interface ControlPorts {
  startup: StartupPorts;
  projection: ProjectionPorts;
  /** The clock of every time stamp; Date.now unless a test fixes it. */
  now?: () => number;
}

export interface ControlStoreShape {
  state: ControlState;
  actions: ControlActions;
}

export type ControlStore = StoreApi<ControlStoreShape>;

export function createControlStore(ports: ControlPorts): ControlStore {
  const now = ports.now ?? Date.now;
  const store = createStore<ControlStoreShape>()(() => ({
    state: { startup: startupSlice.initial, projection: projectionSlice.initial },
    actions: {} as ControlActions,
  }));

  function mount<K extends keyof ControlState, A, P>(slice: SliceDefinition<K, ControlState[K], A, P>, slicePorts: P): A {
    return slice.actions(
      {
        get: () => store.getState().state[slice.key],
        update: (operation) =>
          store.setState((shape) => ({ state: { ...shape.state, [slice.key]: operation(shape.state[slice.key]) } })),
        now,
      },
      slicePorts,
    );
  }

  store.setState({
    actions: { startup: mount(startupSlice, ports.startup), projection: mount(projectionSlice, ports.projection) },
  });
  return store;
}
