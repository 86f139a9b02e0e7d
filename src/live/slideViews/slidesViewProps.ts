// What each of the three views of the selected item's slides is given by the panel, and the
// part of a thumbnail's props that follows from it.
import type { Theme } from '../../model/theme';
import type { SelectedDisplayItem } from '../control/liveDerived';
import { isGroupStart } from '../groupLabels';
import type { SlideClick, SlideThumbProps } from './SlideThumb';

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

/** Everything a thumbnail shows of slide `index` besides its size and its view. */
export function thumbProps({ item, theme, current, picked, onSlideClick }: SlidesViewProps, index: number): Omit<SlideThumbProps, 'variant' | 'width'> {
  const groups = item.displayGroups ?? [];
  return {
    item,
    index,
    slide: item.slides?.[index] ?? '',
    theme,
    group: groups[index] ?? null,
    groupStarts: isGroupStart(groups, index),
    current: index === current,
    next: index === current + 1,
    picked: picked.has(index),
    onClick: onSlideClick,
  };
}
