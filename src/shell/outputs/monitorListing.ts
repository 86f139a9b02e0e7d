// The monitors the outputs panel offers: the host's list inside the desktop program, else the
// browser's multi-screen interface (which may ask the user for permission), else the one screen
// the browser reports.
import { availableMonitors, primaryMonitorIndex } from '../../platform/hostWindow';
import { isShell } from '../../platform/bridge';
import type { MonitorListing } from '../../live/projection/projectionSlice';
import { defaultScreenRecord, recordsFromBrowser, recordsFromHost } from '../../live/projection/screenRecords';

interface ScreenDetailed {
  id?: string;
  label?: string;
  left?: number;
  top?: number;
  availLeft?: number;
  availTop?: number;
  width: number;
  height: number;
  isPrimary?: boolean;
}

export interface ScreenDetails extends EventTarget {
  screens: ScreenDetailed[];
}

type WithScreenDetails = Window & { getScreenDetails?: () => Promise<ScreenDetails> };

async function hostListing(): Promise<MonitorListing> {
  const [monitors, primary] = await Promise.all([availableMonitors(), primaryMonitorIndex().catch(() => null)]);
  const sources = monitors.map((m) => ({ name: m.name, left: m.position.x, top: m.position.y, width: m.size.width, height: m.size.height }));
  return { records: recordsFromHost(sources, primary), denied: false };
}

let details: ScreenDetails | null = null;
const screenListeners = new Set<() => void>();
const notifyScreens = () => screenListeners.forEach((listener) => listener());

async function browserListing(): Promise<MonitorListing> {
  const scope = window as WithScreenDetails;
  if (typeof scope.getScreenDetails !== 'function') {
    return { records: [defaultScreenRecord('Monitor Padrão (Sem suporte a Multi-telas)', screen.width, screen.height)], denied: false };
  }
  try {
    const granted = await scope.getScreenDetails();
    if (granted !== details) {
      details?.removeEventListener('screenschange', notifyScreens);
      granted.addEventListener('screenschange', notifyScreens);
      details = granted;
    }
    const sources = details.screens.map((s) => ({
      name: s.id, label: s.label, left: s.left ?? s.availLeft ?? 0, top: s.top ?? s.availTop ?? 0,
      width: s.width, height: s.height, isPrimary: s.isPrimary,
    }));
    return { records: recordsFromBrowser(sources), denied: false };
  } catch (error) {
    console.warn('Screen API Error:', error);
    return { records: [defaultScreenRecord('Monitor Padrão', screen.width, screen.height)], denied: true };
  }
}

export const listMonitorRecords = (): Promise<MonitorListing> => (isShell() ? hostListing() : browserListing());

/** The browser's own screen-change notice; it comes once the screen details were granted. */
export function onBrowserScreensChanged(listener: () => void): () => void {
  screenListeners.add(listener);
  return () => void screenListeners.delete(listener);
}
