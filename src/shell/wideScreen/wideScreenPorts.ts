// The real effects of the wide screen in the control window: the set-up store, the host's
// monitors and windows inside the desktop program, the browser's one screen and pop-up
// elsewhere. Without them (tests of other parts) the wide screen keeps its set-up in memory and
// opens nothing.
import { isShell } from '../../platform/bridge';
import { MONITORS_CHANGED_EVENT, listen } from '../../platform/events';
import { allWindowLabels, availableMonitors } from '../../platform/hostWindow';
import { windowOperations } from '../outputs/windowOperations';
import { isRecord } from '../../lib/isRecord';
import { readSessionValue, writeSessionValue } from '../../platform/sessionValue';
import { defaultScreenSetup, type ScreenSetup } from '../../model/screenSetup';
import { browserMonitor, namedMonitors } from './monitors';
import { screenSetupStore } from './screenSetupStore';
import type { SpanSwitches, WideScreenPorts } from './wideScreenSlice';

export type WideScreenOwnPorts = Omit<WideScreenPorts, 'projection'>;

async function hostMonitors() {
  const monitors = await availableMonitors();
  return monitors.map((m) => ({ name: m.name || null, x: m.position.x, y: m.position.y, width: m.size.width, height: m.size.height, scale: m.scaleFactor }));
}

const SWITCHES_KEY = 'hinovapro_span_switches';

function loadSwitches(): SpanSwitches | null {
  const parsed = readSessionValue(SWITCHES_KEY);
  return isRecord(parsed) ? { on: parsed.on === true, testPattern: parsed.testPattern === true } : null;
}

/** The control window's top-left corner in physical desktop pixels. */
export function controlWindowCorner(): { x: number; y: number } {
  const ratio = window.devicePixelRatio || 1;
  return { x: Math.round(window.screenX * ratio), y: Math.round(window.screenY * ratio) };
}

export function wideScreenPorts(): WideScreenOwnPorts {
  const native = isShell();
  return {
    setups: screenSetupStore(),
    windows: {
      native,
      pageBase: native ? '/' : window.location.pathname,
      ...windowOperations,
    },
    listMonitors: async () => (native ? namedMonitors(await hostMonitors()) : [browserMonitor(window.screen)]),
    onMonitorsChanged: (listener) => (native ? listen(MONITORS_CHANGED_EVENT, listener) : () => {}),
    session: { load: native ? loadSwitches : () => null, save: (switches) => writeSessionValue(SWITCHES_KEY, switches) },
    openWindowLabels: allWindowLabels,
    controlWindowAt: () => (native ? controlWindowCorner() : null),
  };
}

const noWindows = (): never => {
  throw new Error('Sem janelas neste ambiente.');
};

/** A wide screen that keeps its set-up in memory, lists no monitor and opens no window. */
export function memoryWideScreenPorts(): WideScreenOwnPorts {
  let setup: ScreenSetup = defaultScreenSetup();
  const listeners = new Set<() => void>();
  return {
    setups: {
      current: () => setup,
      async save(next) {
        setup = next;
        listeners.forEach((listener) => listener());
      },
      subscribe(listener) {
        listeners.add(listener);
        return () => listeners.delete(listener);
      },
    },
    windows: {
      native: false, pageBase: '/', removeWindow: async () => {},
      createWindow: noWindows, attachWindow: noWindows, openPopup: () => null, alert: () => {},
    },
    listMonitors: async () => [],
    onMonitorsChanged: () => () => {},
    session: { load: () => null, save: () => {} },
    openWindowLabels: async () => [],
    controlWindowAt: () => null,
  };
}
