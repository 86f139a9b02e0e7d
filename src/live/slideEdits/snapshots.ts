// Undo and redo keep what the slides looked like before each edit. A snapshot is a deep copy,
// so nothing written later can reach into it, and holds the stored labels with every section
// start kept, so bringing it back gives the same occurrences the operator saw.
import type { SlideLabel } from '../../model/slideItem';
import type { SlideValue } from '../../model/slideValue';
import { storedLabelsOf, type EditableSlides } from './slideEditOperations';

export interface SlideSnapshot {
  slides: SlideValue[];
  selectedSlide: number;
  storedLabels: SlideLabel[];
}

/** How many steps back (and forward) the operator can go. */
export const HISTORY_LIMIT = 50;

export function takeSnapshot(division: EditableSlides, selectedSlide: number): SlideSnapshot {
  return {
    slides: structuredClone([...division.slides]),
    selectedSlide,
    storedLabels: storedLabelsOf(division.labels, division.starts),
  };
}

/** The stack with the snapshot on top, the oldest dropped beyond the limit. */
export function pushed(stack: readonly SlideSnapshot[], snapshot: SlideSnapshot): SlideSnapshot[] {
  return [...stack, snapshot].slice(-HISTORY_LIMIT);
}

/** The snapshot's slide, or the last one when the snapshot has fewer slides. */
export function snapshotSelection(snapshot: SlideSnapshot): number {
  return Math.max(Math.min(snapshot.selectedSlide, snapshot.slides.length - 1), 0);
}
