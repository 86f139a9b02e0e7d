// The one door from the page to the desktop host. The host injects `window.__HINOVA__` at
// document start of every web view; in a plain browser (development, browser tests) it is
// absent and callers take their browser fallback, which they choose by asking isShell().
// Every wrapper checks for the bridge itself, so a call that slips past that check fails
// with a clear error instead of a TypeError.

/** The object the host injects into every web view. */
export interface HinovaBridge {
  /** Label of the window this page lives in ("main", "splashscreen", ...). */
  windowLabel: string;
  invoke(command: string, args?: Record<string, unknown>): Promise<unknown>;
  call(service: string, operation: string, params?: Record<string, unknown>): Promise<unknown>;
  /** Subscribes to a host event; returns the function that unsubscribes. */
  listen(event: string, handler: (payload: unknown) => void): () => void;
}

/** The host commands; any other name is rejected by the host. */
export type ShellCommand = 'close_splashscreen' | 'open_url' | 'obs_start' | 'obs_publish';

declare global {
  interface Window {
    __HINOVA__?: HinovaBridge;
  }
}

const NO_SHELL_MESSAGE = 'O aplicativo de desktop não está disponível nesta página.';

function bridge(): HinovaBridge | undefined {
  return typeof window === 'undefined' ? undefined : window.__HINOVA__;
}

/** True when the page runs inside the desktop host. */
export function isShell(): boolean {
  return bridge() !== undefined;
}

/** Invokes a host command; rejects outside the shell or when the host refuses. */
export function invokeCommand(command: ShellCommand, args?: Record<string, unknown>): Promise<unknown> {
  const b = bridge();
  if (!b) return Promise.reject(new Error(NO_SHELL_MESSAGE));
  return b.invoke(command, args);
}

/** Calls a shell service operation (for example `callService('window', 'show')`). */
export function callService(
  service: string,
  operation: string,
  params?: Record<string, unknown>,
): Promise<unknown> {
  const b = bridge();
  if (!b) return Promise.reject(new Error(NO_SHELL_MESSAGE));
  return b.call(service, operation, params);
}

/** Listens to a host event; outside the shell no event ever comes and unlisten does nothing. */
export function listenEvent(event: string, handler: (payload: unknown) => void): () => void {
  const b = bridge();
  if (!b) return () => {};
  return b.listen(event, handler);
}
