import { describe, expect, it } from 'vitest';
import { committedColour, committedNumber, styleWithChoice, withTokenInserted } from './editorFields';

describe('what a field commits', () => {
  it.each([
    ['', undefined, null], ['-', undefined, null], ['1e', undefined, null], ['1.', undefined, 1],
    ['1e3', undefined, 1000], ['-4', 0, 0], ['0.5', 1, 1], ['12,5', undefined, 12.5],
  ])('number %j (floor %s) commits %j', (text, floor, expected) => {
    expect(committedNumber(text, floor)).toBe(expected);
  });

  it.each([['#12', null], ['#123', '#123'], ['#12345678', '#12345678'], ['#1234567', null], ['red', null]])(
    'colour %j commits %j', (text, expected) => expect(committedColour(text)).toBe(expected));

  it('an empty font or weight removes the field', () => {
    expect(styleWithChoice({ fontFamily: 'SUSE', fontSize: 20 }, 'fontFamily', '')).toEqual({ fontSize: 20 });
    expect(styleWithChoice(undefined, 'fontWeight', 'Black')).toEqual({ fontWeight: 'Black' });
  });

  it.each([
    ['Olá mundo', 4, 9, 'titulo', 'Olá {{titulo}}', 14],
    ['ab', 1, 1, 'hora', 'a{{hora}}b', 9],
    ['ab', 2, 0, 'tom', '{{tom}}', 7],
  ])('token into %j at %i–%i', (text, start, end, token, expected, cursor) => {
    expect(withTokenInserted(text, start, end, token)).toEqual({ text: expected, cursor });
  });
});
