// Today's local date for screens that stay shown across midnight: read again every minute and
// whenever the window comes back into view, so tags and filters move on with the calendar. One
// timer and one pair of listeners serve every screen shown at once, and stop with the last one.
import { useSyncExternalStore } from 'react';
import { localDateText } from './scheduleDates';

const RECHECK_MS = 60_000;

const watchers = new Set<() => void>();
let stopWatching: (() => void) | null = null;

const recheck = () => watchers.forEach((watcher) => watcher());

function startWatching(): () => void {
  const timer = window.setInterval(recheck, RECHECK_MS);
  document.addEventListener('visibilitychange', recheck);
  window.addEventListener('focus', recheck);
  return () => {
    window.clearInterval(timer);
    document.removeEventListener('visibilitychange', recheck);
    window.removeEventListener('focus', recheck);
  };
}

function watch(watcher: () => void): () => void {
  watchers.add(watcher);
  stopWatching ??= startWatching();
  return () => {
    watchers.delete(watcher);
    if (watchers.size > 0) return;
    stopWatching?.();
    stopWatching = null;
  };
}

// A text, so React sees no change until the day turns.
const todayText = () => localDateText(Date.now());

/** Today's local date; the screen re-renders when it changes. */
export function useToday(): string {
  return useSyncExternalStore(watch, todayText);
}
