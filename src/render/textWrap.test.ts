import { describe, expect, it } from 'vitest';
import { wrappedLineCount } from './textWrap';

describe('wrapped line count', () => {
  // Two lines of text: words 40, 30, 50 wide, then one word 20 wide; spaces 10; a box 100 wide.
  const widths = { lines: [[40, 30, 50], [20]], space: 10, box: 100 };
  it.each([
    [1, 3], // 40 + 10 + 30 = 80 fits, the 50 goes below; then the second line
    [0.75, 3], // the first line would be 105 wide
    [0.7, 2], // and here 98: all three words fit
    [2, 4], // every word on its own line
  ])('at factor %f wraps into %i lines', (factor, lines) => {
    expect(wrappedLineCount(widths, factor)).toBe(lines);
  });

  it('keeps empty lines and never breaks a word that is wider than the box', () => {
    expect(wrappedLineCount({ lines: [[300], [0], [10]], space: 5, box: 100 }, 1)).toBe(3);
  });
});
