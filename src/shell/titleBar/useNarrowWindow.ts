// Whether the window is narrower than the menu bar needs (768 px), following resizes.
import { useSyncExternalStore } from 'react';

const NARROW_BELOW_PX = 768;

const subscribe = (changed: () => void) => {
  window.addEventListener('resize', changed);
  return () => window.removeEventListener('resize', changed);
};

export const useNarrowWindow = (): boolean => useSyncExternalStore(subscribe, () => window.innerWidth < NARROW_BELOW_PX);
