// The window's local media library as the background picker reads it, wherever the picker sits
// (the "Ao vivo" panel, the theme editor). The media library provider gives it; without one the
// "Mídia" tab lists only the schedule's media.
import { createContext, useContext } from 'react';
import type { LocalMedia } from '../../platform/localMedia';

export const PickerMediaContext = createContext<LocalMedia | null>(null);

export const usePickerLibrary = (): LocalMedia | null => useContext(PickerMediaContext);
