// The library's working set as the live screen's components read it (schedules, the open
// schedule, its items), and the library actions they raise.
import type { LibraryActions } from '../data/library/librarySlice';
import type { WorkingSet } from '../data/sync/workingSet';
import { useSliceActions, useSliceState } from '../lib/store/StoreProvider';

export const useWorkingSet = <T,>(selector: (state: WorkingSet) => T): T => useSliceState('library', selector);
export const useLibraryActions = (): LibraryActions => useSliceActions('library');
