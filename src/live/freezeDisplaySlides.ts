// Freezing a division: after a slide edit on the live screen, what was on screen is written back
// as the stored slides, so it no longer depends on the lines per slide. Returns a new item.
import { presentLabel } from './groupLabels';
import type { SlideItem, SlideLabel } from '../model/slideItem';
import type { SlideValue } from '../model/slideValue';

export function freezeDisplaySlides<T extends SlideItem & { displayGroups?: unknown }>(
  item: T,
  slides: readonly SlideValue[],
  labels: readonly SlideLabel[],
): T {
  // displayGroups is a derived view of the selected item and must never reach storage.
  const { displayGroups: _derived, slideGroups: _previous, ...rest } = item;
  const frozen = { ...rest, slides: [...slides], manualSlides: true } as unknown as T;
  if (labels.some((label) => presentLabel(label) !== null)) frozen.slideGroups = [...labels];
  return frozen;
}
