import { describe, expect, it } from 'vitest';
import { formatColour, readColour, readPickerHex, typedNumber, typedThemeColour } from './colourText';

describe('colour text', () => {
  it.each([
    ['#fff', { hex: '#FFFFFF', alpha: 1 }],
    ['#0f08', { hex: '#00FF00', alpha: 0x88 / 255 }],
    ['#fef08a', { hex: '#FEF08A', alpha: 1 }],
    ['#ff3f2ecc', { hex: '#FF3F2E', alpha: 0xcc / 255 }],
    ['#12345', null],
    ['#ggg', null],
    ['fef08a', null],
    ['#', null],
  ])('reads %j', (text, expected) => {
    expect(readColour(text)).toEqual(expected);
  });

  it('writes six capital digits, and two more only below full opacity', () => {
    expect(formatColour({ hex: '#fef08a', alpha: 1 })).toBe('#FEF08A');
    expect(formatColour({ hex: '#FF3F2E', alpha: 0xcc / 255 })).toBe('#FF3F2ECC');
    expect(formatColour(readColour('#0f08')!)).toBe('#00FF0088');
  });

  it.each([
    ['#12345', null],
    ['#123456', { hex: '#123456', alpha: 1 }],
    ['#fff', null],
    ['#12345678', null],
  ])('the picker field takes %j as %j', (text, expected) => {
    expect(readPickerHex(text)).toEqual(expected);
  });

  it.each([
    ['#FACC15', '#FACC15'],
    ['#FAC', '#FAC'],
    ['#FACC', '#FACC'],
    ['#FACC1', null],
    ['', null],
    ['vermelho', null],
  ])('"Cor do Texto" %j goes on the air as %j', (text, expected) => {
    expect(typedThemeColour(text)).toBe(expected);
  });
});

describe('typed numbers', () => {
  it.each([
    ['', 1, null],
    ['-', -Infinity, null],
    ['abc', 1, null],
    ['0', 1, 1],
    ['-3', 1, 1],
    ['54', 1, 54],
    ['-0.5', -Infinity, -0.5],
    ['1,5', -Infinity, 1.5],
  ])('%j (at least %s) gives %s', (text, min, expected) => {
    expect(typedNumber(text, min)).toBe(expected);
  });
});
