// The account and library slices as the shell's components read them.
import { useSliceActions, useSliceState } from '../../lib/store/StoreProvider';
import type { AccountActions, AccountState } from '../../data/account/accountSlice';
import type { LibraryActions } from '../../data/library/librarySlice';
import type { WorkingSet } from '../../data/sync/workingSet';

export const useAccount = <T,>(selector: (state: AccountState) => T): T => useSliceState('account', selector);
export const useAccountActions = (): AccountActions => useSliceActions('account');
export const useLibrary = <T,>(selector: (state: WorkingSet) => T): T => useSliceState('library', selector);
export const useLibraryActions = (): LibraryActions => useSliceActions('library');
