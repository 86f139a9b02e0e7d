// The selected slide as the centre panel's previews draw it: its data and theme, with the
// outputs' clearing applied when it is the slide on the air and an output is open.
import { useMemo } from 'react';
import type { SlideData } from '../../model/layoutTypes';
import type { Theme } from '../../model/theme';
import { previewBadge, previewClearing, type PreviewBadge } from '../../render/outputState';
import type { SelectedDisplayItem } from '../control/liveDerived';
import { useIsProjecting, useLive } from '../control/useLive';
import { useProjection } from '../projection/useProjection';
import { clearedPreview, slidePreviewData } from './slidePreviewData';

export interface SelectionPreview {
  data: SlideData;
  theme: Theme;
  /** The output is off and the preview shows the slide on the air. */
  off: boolean;
  /** The state badge, only while projecting. */
  badge: PreviewBadge | null;
  inSync: boolean;
}

export function usePreviewOfSelection(item: SelectedDisplayItem, index: number): SelectionPreview {
  const theme = useLive((s) => s.derived.previewTheme);
  const inSync = useLive((s) => s.derived.inSync);
  const projecting = useIsProjecting();
  const output = useProjection((s) => s.output);
  return useMemo(() => {
    const shown = clearedPreview(slidePreviewData(item, index), theme, previewClearing(output, inSync, projecting));
    return {
      ...shown,
      off: projecting && inSync && !output.isLive,
      badge: projecting ? previewBadge(output, inSync) : null,
      inSync,
    };
  }, [item, index, theme, inSync, projecting, output]);
}
