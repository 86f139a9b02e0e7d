// The songs slice as the live screen's components read it.
import { useSliceActions, useSliceState } from '../../lib/store/StoreProvider';
import type { SongsActions, SongsState } from './songsSlice';

export const useSongs = <T,>(selector: (state: SongsState) => T): T => useSliceState('songs', selector);
export const useSongsActions = (): SongsActions => useSliceActions('songs');
