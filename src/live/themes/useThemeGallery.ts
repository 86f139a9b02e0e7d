// The theme gallery slice as components read it.
import { useSliceActions, useSliceState } from '../../lib/store/StoreProvider';
import type { ThemeGalleryActions, ThemeGalleryState } from './themeGallerySlice';

export const useThemeGallery = <T,>(selector: (state: ThemeGalleryState) => T): T => useSliceState('themeGallery', selector);
export const useThemeGalleryActions = (): ThemeGalleryActions => useSliceActions('themeGallery');
