// The theme operations as the live screen raises them: each reads the working set at the moment
// of the click, so a control never applies a theme computed from a selection already left.
import { useMemo } from 'react';
import { openSchedule, type WorkingSet } from '../../data/sync/workingSet';
import { useSliceReader } from '../../lib/store/StoreProvider';
import type { Theme } from '../../model/theme';
import {
  applySavedThemeToSchedule, applySavedThemeToSong, applyToAll, applyToSelection, canApplyToAll, selectionTheme,
  type ThemeScope,
} from '../../render/themeOperations';
import { useLibraryActions, useWorkingSet } from '../useWorkingSet';
import { usePortableFileActions } from '../portable/usePortableFile';
import type { ThemeChange } from '../../data/library/librarySlice';

export interface ThemeOperations {
  /** The selected item's effective theme, as the style controls start from it. */
  selectionTheme(): Theme;
  applyToSelection(theme: Theme): void;
  applyToAll(): void;
  applySavedToSong(theme: Theme): void;
  applySavedToSchedule(theme: Theme): void;
  changeAspectRatio(ratio: string): void;
}

function scopeOf(set: WorkingSet): ThemeScope {
  return {
    workingTheme: set.theme,
    schedule: openSchedule(set),
    items: set.workingItems,
    selectedId: set.selectedItemId,
    librarySongs: set.songs,
  };
}

export function useThemeOperations(): ThemeOperations {
  const read = useSliceReader<WorkingSet>('library');
  const { applyThemeChange } = useLibraryActions();
  const { resave } = usePortableFileActions();
  return useMemo(() => {
    const scope = () => scopeOf(read());
    // A theme given to the whole schedule reaches its file at once.
    const applyToSchedule = (change: ThemeChange) => {
      applyThemeChange(change);
      if (change.schedule) void resave();
    };
    return {
      selectionTheme: () => selectionTheme(scope()),
      applyToSelection: (theme) => applyThemeChange(applyToSelection(scope(), theme, Date.now())),
      applyToAll: () => applyToSchedule(applyToAll(scope(), Date.now())),
      applySavedToSong: (theme) => applyThemeChange(applySavedThemeToSong(scope(), theme, Date.now())),
      applySavedToSchedule: (theme) => applyToSchedule(applySavedThemeToSchedule(scope(), theme, Date.now())),
      changeAspectRatio: (ratio) => {
        const current = scope();
        applyThemeChange(applyToSelection(current, { ...selectionTheme(current), aspectRatio: ratio }, Date.now()));
      },
    };
  }, [read, applyThemeChange, resave]);
}

/** Whether "Aplicar a Todos" is offered: the selected item belongs to the open schedule. */
export function useApplyToAllOffered(): boolean {
  return useWorkingSet((set) => canApplyToAll(scopeOf(set)));
}
