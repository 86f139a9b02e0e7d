import { describe, expect, it } from 'vitest';
import { slideText } from './slideValue';

describe('slideText', () => {
  it.each([
    ['a string is itself', 'a\nb', 'a\nb'],
    ['a blank slide stays a space', ' ', ' '],
    ['"[object Object]" is empty', '[object Object]', ''],
    ['a media entry gives its file name', { type: 'image', url: 'u', name: 'foto.png' }, 'foto.png'],
    ['a design slide gives its base text', { type: 'design', baseText: 'texto', name: 'n' }, 'texto'],
    [
      'a blank base text gives the first plain text layer, skipping token layers',
      { type: 'design', baseText: ' ', layers: [{ type: 'text', text: '{{titulo}}' }, { type: 'shape' }, { type: 'text', text: 'palavras' }] },
      'palavras',
    ],
    ['then the name', { type: 'design', baseText: '[object Object]', layers: [], name: 'Abertura' }, 'Abertura'],
    ['but never the default name "Slide"', { type: 'design', name: 'Slide' }, ''],
    ['values of no known shape are empty', 42, ''],
    ['null is empty', null, ''],
  ])('%s', (_, value, expected) => {
    expect(slideText(value)).toBe(expected);
  });
});
