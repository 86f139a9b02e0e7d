// The window's width as React state, following resizes: layouts that change by width steps (the
// title bar's menus, the grid's columns, compact mode, the "Ao vivo" drawer) read it here.
import { useSyncExternalStore } from 'react';

/** Calls `changed` on every resize of the window; returns the unsubscriber. */
export const onWindowResize = (changed: () => void): (() => void) => {
  window.addEventListener('resize', changed);
  return () => window.removeEventListener('resize', changed);
};

export const useWindowWidth = (): number => useSyncExternalStore(onWindowResize, () => window.innerWidth);

/** True while the window is narrower than `px`; re-renders only when that flips. */
export const useWindowNarrowerThan = (px: number): boolean => useSyncExternalStore(onWindowResize, () => window.innerWidth < px);
