// Starts the projection controller with the control window (channel, layouts, monitor events,
// outputs taken back after a reload) and installs its keys. Under WebDriver the controller is
// also reachable as window.__hinovaOutputs, the driver of the end-to-end tests and the latency
// benchmark.
import { useEffect } from 'react';
import type { ProjectionActions, ProjectionState } from '../live/projection/projectionSlice';
import { installRootKeys } from '../live/keys/rootKeys';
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
    const stopKeys = installRootKeys(window, {
      toggle(which) {
        if (which === 'clearText') actions.toggleClearText();
        else if (which === 'clearBg') actions.toggleClearBg();
        else actions.toggleLive();
      },
      toggleOutputsDialog: () => actions.toggleOutputsDialog(),
      showTab: (tab) => store.getState().actions.live.showTab(tab),
    });
    if (navigator.webdriver) window.__hinovaOutputs = { ...actions, state: () => store.getState().state.projection };
    return () => {
      stop();
      stopWideScreen();
      stopKeys();
      delete window.__hinovaOutputs;
    };
  }, [store]);
}
