// Opening program windows (output windows, the wide-screen window) through the host's
// "webview" service. The handle reports "created" and "destroyed" once each, or "error" when
// the window could not be made. Outside the shell a browser window is opened with
// window.open; it reports "created" at once (or "error" when blocked) and "destroyed" when it
// closes.

import { callService, isShell } from './bridge';
import { WINDOW_DESTROYED_EVENT, listen } from './events';
import { windowHandleFor, type HostWindow } from './hostWindow';

export interface WebviewWindowOptions {
  /** A page of the program, e.g. "index.html?projector=true&outputId=1". */
  url: string;
  title?: string;
  fullscreen?: boolean;
  resizable?: boolean;
  decorations?: boolean;
  shadow?: boolean;
  skipTaskbar?: boolean;
  focus?: boolean;
  visible?: boolean;
  transparent?: boolean;
  alwaysOnTop?: boolean;
  /** What the window shows before its page draws ("#RRGGBB"); a projector must never flash white. */
  backgroundColor?: string;
  /**
   * A desktop rectangle in physical pixels that the window fills in full screen once shown,
   * spread over exactly the monitors making it up, where the window manager can do so.
   */
  fullscreenArea?: { x: number; y: number; width: number; height: number };
  /** Logical pixels. */
  x?: number;
  y?: number;
  width?: number;
  height?: number;
}

export type WebviewLifecycleEvent = 'created' | 'destroyed' | 'error';

export interface WebviewWindow {
  readonly label: string;
  readonly window: HostWindow;
  /** Runs `handler` once when the event happens (also when it already has). */
  once(event: WebviewLifecycleEvent, handler: (detail: unknown) => void): void;
}

class Lifecycle {
  private readonly happened = new Map<WebviewLifecycleEvent, unknown>();
  private readonly waiting = new Map<WebviewLifecycleEvent, ((detail: unknown) => void)[]>();

  fire(event: WebviewLifecycleEvent, detail: unknown = null): void {
    if (this.happened.has(event)) return;
    this.happened.set(event, detail);
    for (const handler of this.waiting.get(event) ?? []) handler(detail);
    this.waiting.delete(event);
  }

  once(event: WebviewLifecycleEvent, handler: (detail: unknown) => void): void {
    if (this.happened.has(event)) return handler(this.happened.get(event));
    this.waiting.set(event, [...(this.waiting.get(event) ?? []), handler]);
  }
}

/** Fires "destroyed" when the host reports the window `label` gone; returns the unsubscriber. */
function watchDestroyed(label: string, lifecycle: Lifecycle): () => void {
  const stop = listen(WINDOW_DESTROYED_EVENT, (payload) => {
    if ((payload as { label?: unknown } | null)?.label !== label) return;
    stop();
    lifecycle.fire('destroyed');
  });
  return stop;
}

function openInBrowser(label: string, options: WebviewWindowOptions, lifecycle: Lifecycle): void {
  const features = [
    options.width ? `width=${options.width}` : '',
    options.height ? `height=${options.height}` : '',
    options.x !== undefined ? `left=${options.x}` : '',
    options.y !== undefined ? `top=${options.y}` : '',
  ]
    .filter(Boolean)
    .join(',');
  const opened = window.open(options.url, label, features || undefined);
  if (!opened) return lifecycle.fire('error', new Error('O navegador bloqueou a nova janela.'));
  lifecycle.fire('created');
  const watch = window.setInterval(() => {
    if (!opened.closed) return;
    window.clearInterval(watch);
    lifecycle.fire('destroyed');
  }, 500);
}

/** Opens a program window under `label`. */
export function createWebviewWindow(label: string, options: WebviewWindowOptions): WebviewWindow {
  const lifecycle = new Lifecycle();
  if (!isShell()) {
    openInBrowser(label, options, lifecycle);
    return { label, window: windowHandleFor(label), once: (e, h) => lifecycle.once(e, h) };
  }
  const stop = watchDestroyed(label, lifecycle);
  callService('webview', 'create', { label, ...options }).then(
    () => lifecycle.fire('created'),
    (error: unknown) => {
      stop();
      lifecycle.fire('error', error);
    },
  );
  return { label, window: windowHandleFor(label), once: (e, h) => lifecycle.once(e, h) };
}

/** A handle on a program window that is already open; it reports "destroyed" when it goes. */
export function attachWebviewWindow(label: string): WebviewWindow {
  const lifecycle = new Lifecycle();
  lifecycle.fire('created');
  if (isShell()) watchDestroyed(label, lifecycle);
  return { label, window: windowHandleFor(label), once: (e, h) => lifecycle.once(e, h) };
}
