// Starts the projection controller with the control window (channel, layouts, monitor events,
// outputs taken back after a reload). Under WebDriver the controller is also reachable as
// window.__hinovaOutputs, the driver of the end-to-end tests and the latency benchmark.
import { useEffect } from 'react';
import type { ProjectionActions, ProjectionState } from '../live/projection/projectionSlice';
import type { ControlStore } from './store/createControlStore';

declare global {
  interface Window {
    __hinovaOutputs?: ProjectionActions & { state(): ProjectionState };
  }
}

export function useProjectionControl(store: ControlStore): void {
  useEffect(() => {
    const actions = store.getState().actions.projection;
    const stop = actions.start();
    const stopWideScreen = store.getState().actions.wideScreen.start();
    if (navigator.webdriver) window.__hinovaOutputs = { ...actions, state: () => store.getState().state.projection };
    return () => {
      stop();
      stopWideScreen();
      delete window.__hinovaOutputs;
    };
  }, [store]);
}
