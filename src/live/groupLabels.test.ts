import { describe, expect, it } from 'vitest';
import {
  compressGroupLabels,
  expandGroupLabels,
  groupLegend,
  labelColor,
  nextGroupStart,
  type DisplayGroupEntry,
} from './groupLabels';

describe('labelColor', () => {
  it.each([
    ['Pré-Refrão', '#a855f7'],
    ['REFRÃO', '#f97316'],
    ['Coro final', '#f97316'],
    ['Ponte', '#22c55e'],
    ['Verso 2', '#3b82f6'],
    ['Encerramento', '#94a3b8'],
    ['Intro', '#14b8a6'],
    ['Solo de guitarra', '#eab308'],
    ['coda', '#84cc16'],
    ['CODA', '#84cc16'],
    ['tag', '#06b6d4'],
  ])('%s is %s', (label, colour) => {
    expect(labelColor(label)).toBe(colour);
  });

  it('hashes a character outside the BMP by its first UTF-16 unit', () => {
    // "🎵" is one code point; its high surrogate 0xd83c gives 55356 mod 5 = 1.
    expect(labelColor('🎵')).toBe('#06b6d4');
  });
});

describe('groupLegend and nextGroupStart', () => {
  const entry = (label: string, isStart = false): DisplayGroupEntry => ({ label, color: labelColor(label), isStart });
  // Verso on 0-1, Refrão on 2-3, Verso on 4, Refrão on 5.
  const groups = [entry('Verso'), entry('Verso'), entry('Refrão'), entry('Refrão'), entry('Verso'), entry('Refrão')];

  it('lists each label once in order of first appearance', () => {
    expect(groupLegend([null, ...groups])).toEqual([
      { label: 'Verso', color: '#3b82f6' },
      { label: 'Refrão', color: '#f97316' },
    ]);
  });

  it.each([
    ['Refrão', 3, 5],
    ['Refrão', 5, 2],
    ['Verso', 0, 4],
    ['Verso', 4, 0],
    ['Ponte', 0, null],
  ])('next %s from %i is %s', (label, current, expected) => {
    expect(nextGroupStart(groups, label, current)).toBe(expected);
  });

  it('treats an explicit start inside a run as a new occurrence', () => {
    const twice = [entry('Refrão', true), entry('Refrão'), entry('Refrão', true)];
    expect(nextGroupStart(twice, 'Refrão', 0)).toBe(2);
  });
});

describe('compressGroupLabels and expandGroupLabels', () => {
  it.each([
    ['runs keep only their first label', ['A', 'A', 'B', 'B'], undefined, ['A', null, 'B', null]],
    ['unlabelled slides stay unlabelled', [null, 'A', 'A'], undefined, [null, 'A', null]],
    ['a forced start keeps two adjacent occurrences apart', ['A', 'A', 'A'], new Set([2]), ['A', null, 'A']],
    ['a label after a gap starts again', ['A', null, 'A'], undefined, ['A', null, 'A']],
  ])('%s', (_, labels, forced, expected) => {
    expect(compressGroupLabels(labels, forced)).toEqual(expected);
  });

  it('expands to one label per slide, none before the first label', () => {
    expect(expandGroupLabels([null, 'A', null, '', 'B'], 6)).toEqual([null, 'A', 'A', 'A', 'B', 'B']);
    expect(expandGroupLabels(undefined, 2)).toEqual([null, null]);
  });

  it('round-trips: expand(compress(labels)) gives back labels that never leave a section', () => {
    const perSlide = ['Verso 1', 'Verso 1', 'Refrão', 'Refrão', 'Refrão', 'Ponte'];
    expect(expandGroupLabels(compressGroupLabels(perSlide), perSlide.length)).toEqual(perSlide);
    const stored = ['Verso 1', null, 'Refrão', 'Refrão'];
    expect(compressGroupLabels(expandGroupLabels(stored, 4), new Set([3]))).toEqual(stored);
  });
});
