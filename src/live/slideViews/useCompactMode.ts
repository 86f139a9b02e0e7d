// Follows the window's width: compact mode starts and ends as the window is resized.
import { useSyncExternalStore } from 'react';
import { isCompactMode } from './compactMode';

const subscribe = (listener: () => void) => {
  window.addEventListener('resize', listener);
  return () => window.removeEventListener('resize', listener);
};

export const useCompactMode = (): boolean => useSyncExternalStore(subscribe, () => isCompactMode(window.innerWidth, window.location.search));

/** The window's width, for layouts that change by width steps (the grid's columns). */
export const useWindowWidth = (): number => useSyncExternalStore(subscribe, () => window.innerWidth);
