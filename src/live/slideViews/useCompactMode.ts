// Follows the window's width: compact mode starts and ends as the window is resized.
import { useSyncExternalStore } from 'react';
import { onWindowResize } from '../../lib/useWindowWidth';
import { isCompactMode } from './compactMode';

export const useCompactMode = (): boolean => useSyncExternalStore(onWindowResize, () => isCompactMode(window.innerWidth, window.location.search));
