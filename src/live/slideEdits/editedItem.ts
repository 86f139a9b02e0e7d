// What an edit writes back: the item with its division frozen to the edited slides. A Bible
// item shows its verse list rather than its slides, so its verses are rewritten too; otherwise
// an edit would change nothing on screen while the outputs stepped to other verses.
import type { ScheduleItem } from '../../model/records';
import type { SlideLabel } from '../../model/slideItem';
import { slideText, type SlideValue } from '../../model/slideValue';
import { freezeDisplaySlides } from '../freezeDisplaySlides';

export function editedItem(item: ScheduleItem, slides: readonly SlideValue[], storedLabels: readonly SlideLabel[]): ScheduleItem {
  const frozen = freezeDisplaySlides(item, slides, storedLabels);
  if (frozen.type !== 'bible') return frozen;
  const verses = slides.map(slideText);
  return { ...frozen, slides: verses, rawVerses: [...verses] };
}
