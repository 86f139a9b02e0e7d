// The operator's edits of the slides on screen: insert a blank slide, delete, duplicate, and put
// slides into a section or take them out of it. They work on the display division (what the
// operator sees, one label per display slide) and give the slides and stored labels to freeze,
// so the song keeps exactly what was on screen.
//
// Every edit keeps the section starts it does not touch as forced starts: two adjacent
// occurrences of the same section ("Refrão", "Refrão") would otherwise merge into one, and the
// stored form after an edit would differ from the one its undo snapshot brings back.
import { compressGroupLabels, presentLabel, type DisplayGroupEntry } from '../groupLabels';
import type { SlideLabel } from '../../model/slideItem';
import { BLANK_SLIDE, type SlideValue } from '../../model/slideValue';

/** The display division as the edits see it, one entry of each list per display slide. */
export interface EditableSlides {
  slides: readonly SlideValue[];
  labels: readonly SlideLabel[];
  /** Where an occurrence of a section starts explicitly. */
  starts: readonly boolean[];
}

export interface SlideEditResult {
  slides: SlideValue[];
  /** The stored `slideGroups` form, parallel to `slides`. */
  storedLabels: SlideLabel[];
  /** The slide to select (and put on the air) afterwards; null leaves the selection alone. */
  select: number | null;
}

/** The division of a display item; an item without sections has a null label everywhere. */
export function editableSlides(item: { slides?: readonly SlideValue[]; displayGroups?: readonly DisplayGroupEntry[] }): EditableSlides {
  const slides = item.slides ?? [];
  const groups = item.displayGroups ?? [];
  return {
    slides,
    labels: slides.map((_, index) => groups[index]?.label ?? null),
    starts: slides.map((_, index) => groups[index]?.isStart === true),
  };
}

/** The stored labels that keep every given start an occurrence of its own. */
export function storedLabelsOf(labels: readonly SlideLabel[], starts: readonly boolean[]): SlideLabel[] {
  const forced = new Set<number>();
  starts.forEach((start, index) => start && forced.add(index));
  return compressGroupLabels(labels, forced);
}

const inserted = <T>(list: readonly T[], at: number, value: T): T[] => [...list.slice(0, at), value, ...list.slice(at)];
const removed = <T>(list: readonly T[], at: number): T[] => [...list.slice(0, at), ...list.slice(at + 1)];
const copyOf = (slide: SlideValue): SlideValue => (typeof slide === 'string' ? slide : structuredClone(slide));

function result(slides: SlideValue[], labels: readonly SlideLabel[], starts: readonly boolean[], select: number | null): SlideEditResult {
  return { slides, storedLabels: storedLabelsOf(labels, starts), select };
}

/** A blank slide at k that continues the section of the slide before it. */
export function insertSlide(division: EditableSlides, at: number): SlideEditResult {
  const k = Math.min(Math.max(Math.trunc(at), 0), division.slides.length);
  const label = k > 0 ? division.labels[k - 1] : null;
  return result(inserted(division.slides, k, BLANK_SLIDE), inserted(division.labels, k, label), inserted(division.starts, k, false), k);
}

/**
 * Slide k leaves; the only slide becomes a blank one instead, so the item always shows
 * something. When k started an occurrence its next slide of the same section carries the start
 * on, so what is left of that occurrence does not join the one before it.
 */
export function deleteSlide(division: EditableSlides, index: number): SlideEditResult | null {
  const { slides, labels, starts } = division;
  if (!Number.isInteger(index) || index < 0 || index >= slides.length) return null;
  if (slides.length === 1) return result([BLANK_SLIDE], labels, starts, 0);
  const nextStarts = [...starts];
  const next = index + 1;
  if (starts[index] && next < slides.length && labels[next] !== null && labels[next] === labels[index]) nextStarts[next] = true;
  return result(removed(slides, index), removed(labels, index), removed(nextStarts, index), Math.min(index, slides.length - 2));
}

/** A copy of slide k right after it, in the same occurrence of its section. */
export function duplicateSlide(division: EditableSlides, index: number): SlideEditResult | null {
  const { slides, labels, starts } = division;
  if (!Number.isInteger(index) || index < 0 || index >= slides.length) return null;
  const at = index + 1;
  return result(inserted(slides, at, copyOf(slides[index])), inserted(labels, at, labels[index]), inserted(starts, at, false), at);
}

/**
 * The chosen slides get the section `label` (each run of them starts an occurrence), or, with
 * no label, continue the section before them. Starts outside the selection stay. Removing
 * resolves each freed slide to the section it continues before compressing, so the slide after
 * a freed run does not turn into a new occurrence of the section around it.
 */
export function groupSlides(division: EditableSlides, indices: readonly number[], label: string | null): SlideEditResult | null {
  const { slides, labels, starts } = division;
  const chosen = new Set(indices.filter((index) => Number.isInteger(index) && index >= 0 && index < slides.length));
  if (chosen.size === 0) return null;
  const name = presentLabel(label);
  const nextLabels: SlideLabel[] = [];
  const nextStarts: boolean[] = [];
  slides.forEach((_, index) => {
    if (!chosen.has(index)) {
      nextLabels.push(labels[index]);
      nextStarts.push(starts[index]);
      return;
    }
    nextLabels.push(name ?? (index > 0 ? nextLabels[index - 1] : null));
    nextStarts.push(name !== null && !chosen.has(index - 1));
  });
  return result([...slides], nextLabels, nextStarts, null);
}
