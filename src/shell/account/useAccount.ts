// The account slice as the shell's components read it (the library: src/live/useWorkingSet.ts).
import { useSliceActions, useSliceState } from '../../lib/store/StoreProvider';
import type { AccountActions, AccountState } from '../../data/account/accountSlice';

export const useAccount = <T,>(selector: (state: AccountState) => T): T => useSliceState('account', selector);
export const useAccountActions = (): AccountActions => useSliceActions('account');
