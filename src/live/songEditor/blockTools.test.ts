import { describe, expect, it } from 'vitest';
import {
  blockSections,
  groupChoices,
  insertBlockAfter,
  joinWithNext,
  lineCountText,
  moveBlock,
  NO_GROUP_COLOUR,
  removeBlock,
  splitAtCaret,
  typedBlockText,
  type EditorBlock,
} from './blockTools';

let counter = 0;
const newKey = () => `novo-${(counter += 1)}`;
const block = (text: string, group: string | null = null, key = text): EditorBlock => ({ key, text, group });
const texts = (blocks: readonly EditorBlock[]) => blocks.map((entry) => [entry.text, entry.group]);

describe('the block tools', () => {
  const THREE = [block('um\ndois\ntrês', 'Refrão'), block('quatro')];

  it.each([
    ['caret on the second line', 5, [['um', 'Refrão'], ['dois\ntrês', null], ['quatro', null]]],
    ['caret inside the third line', 10, [['um\ndois', 'Refrão'], ['três', null], ['quatro', null]]],
    ['no caret: the last line starts the new block', null, [['um\ndois', 'Refrão'], ['três', null], ['quatro', null]]],
  ])('"Dividir no cursor" with the %s', (_, caret, expected) => {
    expect(texts(splitAtCaret(THREE, 0, caret, newKey))).toEqual(expected);
  });

  it.each([
    ['the first line', 'um\ndois', 1],
    ['a one-line block', 'um', null],
    ['a caret after a final line break of a one-line block', 'um\n', 3],
  ])('"Dividir no cursor" on %s does nothing', (_, text, caret) => {
    const blocks = [block(text)];
    expect(splitAtCaret(blocks, 0, caret, newKey)).toBe(blocks);
  });

  it('"Juntar com o próximo" keeps the group and trims; on the last block it does nothing', () => {
    const blocks = [block('um ', 'Ponte'), block('dois\n', 'Final')];
    expect(texts(joinWithNext(blocks, 0))).toEqual([['um \ndois', 'Ponte']]);
    expect(joinWithNext(blocks, 1)).toBe(blocks);
  });

  it('moves swap with the neighbour, group included; past either end nothing moves', () => {
    const blocks = [block('a', 'Verso 1'), block('b'), block('c', 'Refrão')];
    expect(texts(moveBlock(blocks, 2, -1))).toEqual([['a', 'Verso 1'], ['c', 'Refrão'], ['b', null]]);
    expect(moveBlock(blocks, 0, -1)).toBe(blocks);
    expect(moveBlock(blocks, 2, 1)).toBe(blocks);
  });

  it('adds an empty block without group below, and removes a block', () => {
    const blocks = [block('a', 'Verso 1'), block('b')];
    expect(texts(insertBlockAfter(blocks, 0, newKey))).toEqual([['a', 'Verso 1'], ['', null], ['b', null]]);
    expect(texts(insertBlockAfter([], -1, newKey))).toEqual([['', null]]);
    expect(texts(removeBlock(blocks, 0))).toEqual([['b', null]]);
  });
});

describe('what each block shows', () => {
  it('bars in the colour of the own or inherited section, the inherited label named', () => {
    const blocks = [block('a'), block('b', 'Refrão'), block('c'), block('d', 'Ponte')];
    expect(blockSections(blocks)).toEqual([
      { inherited: null, colour: NO_GROUP_COLOUR },
      { inherited: null, colour: '#f97316' },
      { inherited: 'Refrão', colour: '#f97316' },
      { inherited: null, colour: '#22c55e' },
    ]);
  });

  it('offers the presets, "Verso 2", "Verso 3", then the other labels in use, once each', () => {
    expect(groupChoices([block('a', 'Coda'), block('b', 'Refrão'), block('c', 'Coda')])).toEqual([
      'Verso 1', 'Pré-Refrão', 'Refrão', 'Ponte', 'Final', 'Verso 2', 'Verso 3', 'Coda',
    ]);
  });

  it.each([
    ['um', '1 linha'],
    ['um\n  \ndois', '2 linhas'],
    ['', '0 linhas'],
  ])('counts %j as %s', (text, count) => {
    expect(lineCountText(text)).toBe(count);
  });

  it('typing never leaves an empty line inside a block', () => {
    expect(typedBlockText('um\n\n\ndois\r\n\r\ntrês')).toBe('um\ndois\ntrês');
  });
});
