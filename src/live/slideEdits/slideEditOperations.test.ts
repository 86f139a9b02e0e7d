import { describe, expect, it } from 'vitest';
import type { SlideLabel } from '../../model/slideItem';
import {
  deleteSlide, duplicateSlide, groupSlides, insertSlide, type EditableSlides, type SlideEditResult,
} from './slideEditOperations';

// "V* V R* R": one display slide per word, slides s0, s1...; "*" marks an explicit section
// start, "-" a slide without section. V = Verso 1, R = Refrão. A blank slide reads "_".
const NAMES: Record<string, string> = { V: 'Verso 1', R: 'Refrão', P: 'Ponte' };
function division(form: string): EditableSlides {
  const words = form === '' ? [] : form.split(' ');
  return {
    slides: words.map((_, index) => `s${index}`),
    labels: words.map((word) => NAMES[word[0]] ?? null),
    starts: words.map((word) => word.endsWith('*')),
  };
}
const stored = (form: string): SlideLabel[] => form.split(' ').map((word) => NAMES[word] ?? null);
const outcome = (result: SlideEditResult | null) => result && { slides: result.slides.map((slide) => (slide === ' ' ? '_' : slide)).join(' '), labels: result.storedLabels, select: result.select };

describe('slide edits', () => {
  it.each([
    // Insert: a blank slide that continues the section of the slide before it.
    ['insert between sections', () => insertSlide(division('V* V R* R'), 2), 's0 s1 _ s2 s3', 'V - - R -', 2],
    ['insert first', () => insertSlide(division('V* V'), 0), '_ s0 s1', '- V -', 0],
    ['insert last', () => insertSlide(division('V* R*'), 2), 's0 s1 _', 'V R -', 2],
    ['insert keeps adjacent occurrences apart', () => insertSlide(division('R* R R* R'), 3), 's0 s1 s2 _ s3', 'R - R - -', 3],
    // Delete: the selection stays at k, or on the new last slide.
    ['delete', () => deleteSlide(division('V* V R* R'), 1), 's0 s2 s3', 'V R -', 1],
    ['delete the last slide', () => deleteSlide(division('V* V R* R'), 3), 's0 s1 s2', 'V - R', 2],
    ['delete the only slide leaves a blank one', () => deleteSlide(division('V*'), 0), '_', 'V', 0],
    ['delete keeps adjacent occurrences apart', () => deleteSlide(division('R* R* R*'), 0), 's1 s2', 'R R', 0],
    ['delete a start: the rest of its occurrence stays one', () => deleteSlide(division('R* R R* R'), 2), 's0 s1 s3', 'R - R', 2],
    // Duplicate: the copy follows k in k's occurrence.
    ['duplicate', () => duplicateSlide(division('V* V R* R'), 2), 's0 s1 s2 s2 s3', 'V - R - -', 3],
    ['duplicate keeps adjacent occurrences apart', () => duplicateSlide(division('R* R*'), 0), 's0 s0 s1', 'R - R', 1],
    // Group: the slides are unchanged and so is the selection.
    ['group the middle of a section ("Refrão")', () => groupSlides(division('V* V V V V V'), [3, 4], 'Refrão'), 's0 s1 s2 s3 s4 s5', 'V - - R - V', null],
    ['group two runs: two occurrences', () => groupSlides(division('V* V V V'), [0, 2], 'Refrão'), 's0 s1 s2 s3', 'R V R V', null],
    ['group keeps starts outside the selection', () => groupSlides(division('R* R* V*'), [2], 'Ponte'), 's0 s1 s2', 'R R P', null],
    ['remove a group in the middle of a section', () => groupSlides(division('V* V V V V V'), [2, 3], null), 's0 s1 s2 s3 s4 s5', 'V - - - - -', null],
    ['remove a group: its slides continue the section before', () => groupSlides(division('V* V R* R'), [2, 3], null), 's0 s1 s2 s3', 'V - - -', null],
    ['remove the first section: no section before it', () => groupSlides(division('R* R V*'), [0], null), 's0 s1 s2', '- R V', null],
    ['remove between occurrences of one section', () => groupSlides(division('V* R* V* V'), [1], null), 's0 s1 s2 s3', 'V - V -', null],
  ])('%s', (_, edit, slides, labels, select) => {
    expect(outcome(edit())).toEqual({ slides, labels: stored(labels), select });
  });

  it.each([
    ['delete', () => deleteSlide(division('V* V'), 2)],
    ['delete from nothing', () => deleteSlide(division(''), 0)],
    ['duplicate', () => duplicateSlide(division('V*'), -1)],
    ['group nothing', () => groupSlides(division('V* V'), [], 'Refrão')],
    ['group outside the slides', () => groupSlides(division('V* V'), [5], 'Refrão')],
  ])('%s outside the slides is no edit', (_, edit) => {
    expect(edit()).toBeNull();
  });
});
