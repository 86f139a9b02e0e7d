// Windows and monitors through the host's "window" service. Positions and sizes are physical
// pixels. Outside the shell there is one browser tab and no monitor list from the host: window
// actions do nothing (closing closes the tab), queries answer for a plain, normal window, and
// the monitor list is the one screen the browser reports.

import { callService, isShell } from './bridge';

export interface PhysicalPosition {
  x: number;
  y: number;
}

export interface PhysicalSize {
  width: number;
  height: number;
}

export interface MonitorInfo {
  name: string;
  position: PhysicalPosition;
  size: PhysicalSize;
  scaleFactor: number;
}

/** A program window, by label. Every method rejects with the host's message when it fails. */
export interface HostWindow {
  readonly label: string;
  show(): Promise<void>;
  close(): Promise<void>;
  /** Destroys the window at once, without a close request. */
  destroy(): Promise<void>;
  minimize(): Promise<void>;
  maximize(): Promise<void>;
  unmaximize(): Promise<void>;
  toggleMaximize(): Promise<void>;
  isMaximized(): Promise<boolean>;
  isFullscreen(): Promise<boolean>;
  isVisible(): Promise<boolean>;
  /** Moves the window with the pointer; call from a mousedown of the main button. */
  startDragging(): Promise<void>;
  setFullscreen(fullscreen: boolean): Promise<void>;
  setPosition(position: PhysicalPosition): Promise<void>;
  setSize(size: PhysicalSize): Promise<void>;
  outerPosition(): Promise<PhysicalPosition>;
  innerSize(): Promise<PhysicalSize>;
}

type Params = Record<string, unknown>;

function windowHandle(label: string): HostWindow {
  const act = (operation: string, params: Params = {}) =>
    callService('window', operation, { label, ...params }).then(() => undefined);
  const ask = <T>(operation: string) => callService('window', operation, { label }) as Promise<T>;
  return {
    label,
    show: () => act('show'),
    close: () => act('close'),
    destroy: () => act('destroy'),
    minimize: () => act('minimize'),
    maximize: () => act('maximize'),
    unmaximize: () => act('unmaximize'),
    toggleMaximize: () => act('toggleMaximize'),
    isMaximized: () => ask<boolean>('isMaximized'),
    isFullscreen: () => ask<boolean>('isFullscreen'),
    isVisible: () => ask<boolean>('isVisible'),
    startDragging: () => act('startDragging'),
    setFullscreen: (fullscreen) => act('setFullscreen', { fullscreen }),
    setPosition: ({ x, y }) => act('setPosition', { x, y }),
    setSize: ({ width, height }) => act('setSize', { width, height }),
    outerPosition: () => ask<PhysicalPosition>('outerPosition'),
    innerSize: () => ask<PhysicalSize>('innerSize'),
  };
}

const done = () => Promise.resolve();

function browserWindow(): HostWindow {
  return {
    label: 'main',
    show: done,
    close: () => {
      window.close();
      return done();
    },
    destroy: () => {
      window.close();
      return done();
    },
    minimize: done,
    maximize: done,
    unmaximize: done,
    toggleMaximize: done,
    isMaximized: () => Promise.resolve(false),
    isFullscreen: () => Promise.resolve(document.fullscreenElement != null),
    isVisible: () => Promise.resolve(document.visibilityState === 'visible'),
    startDragging: done,
    setFullscreen: done,
    setPosition: done,
    setSize: done,
    outerPosition: () => Promise.resolve({ x: window.screenX, y: window.screenY }),
    innerSize: () =>
      Promise.resolve({
        width: Math.round(window.innerWidth * window.devicePixelRatio),
        height: Math.round(window.innerHeight * window.devicePixelRatio),
      }),
  };
}

/** The window this page lives in. */
export function currentWindow(): HostWindow {
  const bridge = window.__HINOVA__;
  return bridge ? windowHandle(bridge.windowLabel) : browserWindow();
}

/** A handle on the window `label` without asking whether it exists (calls reject if not). */
export function windowHandleFor(label: string): HostWindow {
  return isShell() ? windowHandle(label) : browserWindow();
}

/** The open window with `label`, or null (also outside the shell). */
export async function windowByLabel(label: string): Promise<HostWindow | null> {
  if (!isShell()) return null;
  const exists = (await callService('window', 'exists', { label })) as boolean;
  return exists ? windowHandle(label) : null;
}

/** Labels of every open program window. */
export async function allWindowLabels(): Promise<string[]> {
  if (!isShell()) return [];
  return (await callService('window', 'getAll')) as string[];
}

/** The monitors in index order; outside the shell, the browser's one screen. */
export async function availableMonitors(): Promise<MonitorInfo[]> {
  if (!isShell()) {
    const ratio = window.devicePixelRatio || 1;
    return [
      {
        name: 'Monitor 1',
        position: { x: 0, y: 0 },
        size: { width: Math.round(window.screen.width * ratio), height: Math.round(window.screen.height * ratio) },
        scaleFactor: ratio,
      },
    ];
  }
  return (await callService('window', 'availableMonitors')) as MonitorInfo[];
}

/** The index of the primary monitor in availableMonitors(), or null when the host names none. */
export async function primaryMonitorIndex(): Promise<number | null> {
  if (!isShell()) return null;
  const [monitors, primary] = await Promise.all([
    availableMonitors(),
    callService('window', 'primaryMonitor') as Promise<MonitorInfo | null>,
  ]);
  if (!primary) return null;
  const index = monitors.findIndex(
    (m) => m.name === primary.name && m.position.x === primary.position.x && m.position.y === primary.position.y,
  );
  return index < 0 ? null : index;
}

/** The monitor showing most of this window, or null when the host cannot tell. */
export async function currentMonitor(): Promise<MonitorInfo | null> {
  if (!isShell()) return (await availableMonitors())[0] ?? null;
  return (await callService('window', 'currentMonitor')) as MonitorInfo | null;
}

/** The drag-region attribute: an element carrying it moves the window when dragged and toggles maximise on double-click (the host also accepts data-tauri-drag-region). */
export const DRAG_REGION_ATTRIBUTE = 'data-drag-region';
