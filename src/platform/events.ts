// Events between the host and the program's windows, through the host's "event" service.
// listen() tells the host this window wants the event (so emit reaches only windows that
// listen) and subscribes the page; the returned function undoes both. Outside the shell
// events stay inside the page: emit reaches this page's own listeners, emitTo reaches them
// only when the target is this page ("main").

import { callService, isShell, listenEvent } from './bridge';

/** Emitted by the host when a program window has been created or destroyed; payload {label}. */
export const WINDOW_CREATED_EVENT = 'hinova://window-created';
export const WINDOW_DESTROYED_EVENT = 'hinova://window-destroyed';

/** Emitted by the host when a monitor was plugged in or removed; no payload. */
export const MONITORS_CHANGED_EVENT = 'hinova://monitors-changed';

export type EventHandler = (payload: unknown) => void;

const pageListeners = new Map<string, Set<EventHandler>>();

function deliverInPage(event: string, payload: unknown): void {
  for (const handler of [...(pageListeners.get(event) ?? [])]) handler(payload);
}

function reportFailure(what: string) {
  return (error: unknown) => console.error(`${what}:`, error);
}

/** Subscribes to `event`; returns the function that unsubscribes. */
export function listen(event: string, handler: EventHandler): () => void {
  if (!isShell()) {
    const set = pageListeners.get(event) ?? new Set<EventHandler>();
    set.add(handler);
    pageListeners.set(event, set);
    return () => void set.delete(handler);
  }
  const stopPage = listenEvent(event, handler);
  callService('event', 'listen', { event }).catch(reportFailure('Erro ao registrar ouvinte de evento'));
  let active = true;
  return () => {
    if (!active) return;
    active = false;
    stopPage();
    callService('event', 'unlisten', { event }).catch(reportFailure('Erro ao remover ouvinte de evento'));
  };
}

/** Sends `event` with `payload` to every window listening to it. */
export async function emit(event: string, payload: unknown = null): Promise<void> {
  if (!isShell()) return deliverInPage(event, payload);
  await callService('event', 'emit', { event, payload });
}

/** Sends `event` only to the window labelled `target`. */
export async function emitTo(target: string, event: string, payload: unknown = null): Promise<void> {
  if (!isShell()) {
    if (target === 'main') deliverInPage(event, payload);
    return;
  }
  await callService('event', 'emitTo', { target, event, payload });
}
