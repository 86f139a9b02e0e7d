// What each of the three views of the selected item's slides is given by the panel.
import type { Theme } from '../../model/theme';
import type { SelectedDisplayItem } from '../control/liveDerived';
import type { SlideClick } from './SlideThumb';

export interface SlidesViewProps {
  item: SelectedDisplayItem;
  theme: Theme;
  /** The selected slide. */
  current: number;
  /** The multi-selection. */
  picked: ReadonlySet<number>;
  onSlideClick: SlideClick;
  /** Inserts a blank slide at an index; no insert buttons while absent. */
  onInsert?: (at: number) => void;
}
