// The "Fundo" picker of the "Ao vivo" panel: the background picker in place, showing the selected
// item's effective theme; each choice is applied to the selection.
import { useCallback } from 'react';
import { scheduleMediaOf } from '../../render/backgrounds/pickerMedia';
import type { MediaKind } from '../../render/backgrounds/pickerRules';
import { applyBackgroundChoice, type BackgroundChoice } from '../../model/theme';
import { BackgroundPicker } from '../../render/backgrounds/BackgroundPicker';
import { useLive } from '../control/useLive';
import { ColourPicker } from '../style/ColourPicker';
import { useThemeOperations } from '../style/useThemeOperations';
import { useLibraryActions, useWorkingSet } from '../useWorkingSet';

export function LiveBackgroundPicker() {
  const theme = useLive((s) => s.derived.previewTheme);
  const operations = useThemeOperations();
  const { uploadMedia } = useLibraryActions();
  const items = useWorkingSet((set) => set.workingItems);
  const scheduleMedia = useCallback((kind: MediaKind) => scheduleMediaOf(items, kind), [items]);
  const choose = useCallback(
    (choice: BackgroundChoice) => operations.applyToSelection(applyBackgroundChoice(operations.selectionTheme(), choice)),
    [operations],
  );
  return <BackgroundPicker theme={theme} offerEffects onChoice={choose} ColourPicker={ColourPicker} upload={uploadMedia} scheduleMedia={scheduleMedia} />;
}
