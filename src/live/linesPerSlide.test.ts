import { describe, expect, it } from 'vitest';
import { normaliseTheme } from '../model/theme';
import { effectiveLinesPerSlide } from './linesPerSlide';

describe('lines per slide', () => {
  const working = { ...normaliseTheme(), linesPerSlide: 3, fontSize: 40 };

  it.each([
    ['the item theme first', { theme: { linesPerSlide: 2 } }, working, 2],
    ['then the working theme', { theme: {} }, working, 3],
    ['zero counts as unset', { theme: { linesPerSlide: 0 } }, { linesPerSlide: 0 }, 4],
    ['a malformed count falls through', { theme: { linesPerSlide: -2 } }, working, 3],
    ['4 with nothing set', null, null, 4],
  ])('%s', (_, item, global, expected) => {
    expect(effectiveLinesPerSlide(item, global)).toBe(expected);
  });
});

