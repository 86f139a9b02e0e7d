// The phone remote slice as the live screen's components read it.
import { useSliceActions, useSliceState } from '../../lib/store/StoreProvider';
import type { RemoteActions, RemoteState } from '../../data/remote/remoteSlice';

export const useRemote = <T,>(selector: (state: RemoteState) => T): T => useSliceState('remote', selector);
export const useRemoteActions = (): RemoteActions => useSliceActions('remote');
