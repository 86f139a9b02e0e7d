import { describe, expect, it } from 'vitest';
import { markBlockAtCaret, openingText } from './editorText';

const design = (baseText: string) => ({ type: 'design' as const, baseText, layers: [], name: 'Slide' });

describe('the text the editor opens with', () => {
  it.each([
    ['no slides', { title: 'T', artist: 'A', slides: [] }, '', []],
    ['title card dropped', { title: 'Santo', artist: 'Coral', slides: ['Santo\nCoral', 'a\nb', 'c'] }, 'a\nb\n\nc', [1, 2]],
    ['a lone title card kept', { title: 'Santo', artist: 'Coral', slides: ['Santo\nCoral'] }, 'Santo\nCoral', [0]],
    [
      'blank slides and their labels gone, labels as markers',
      { title: 'T', artist: 'A', slides: ['a', ' ', 'b', '[object Object]', 'c'], slideGroups: ['Verso 1', 'Refrão', null, 'Ponte', null] },
      '[Verso 1]\na\n\nb\n\nc',
      [0, 2, 4],
    ],
    ['design slides by their words', { title: 'T', artist: 'A', slides: [design('um'), design(' ')] }, 'um', [0]],
    [
      'a passage whose slide is a placeholder shows its verse',
      { id: 1, type: 'bible', title: 'João 3', artist: 'Bíblia Sagrada', slides: ['16. Porque', ''], rawVerses: ['16. Porque', '17. Deus'] },
      '16. Porque\n\n17. Deus',
      [0, 1],
    ],
  ])('%s', (_, item, text, shown) => {
    expect(openingText({ id: 1, ...item } as never)).toEqual({ text, shown });
  });
});

describe('a preset marks the block under the caret', () => {
  const TEXT = '[Verso 1]\num\ndois\n\ntrês';
  it.each([
    ['replaces the marker of the block', TEXT, 12, 'Refrão', '[Refrão]\num\ndois\n\ntrês', 9],
    ['inserts at the start of a later block', TEXT, 20, 'Ponte', '[Verso 1]\num\ndois\n\n[Ponte]\ntrês', 27],
    ['a caret right after the separator is in the next block', TEXT, 19, 'Final', '[Verso 1]\num\ndois\n\n[Final]\ntrês', 27],
    ['no caret is the end of the text', 'um\n\ndois', null, 'Refrão', 'um\n\n[Refrão]\ndois', 13],
    ['the caret at 0 is in the first block', 'um', 0, 'Ponte', '[Ponte]\num', 8],
    ['a marker-only last block is replaced, not doubled', 'um\n\n[Verso 1]', 10, 'Refrão', 'um\n\n[Refrão]', 12],
    ['a marker-only block before another keeps its line break', '[Verso 1]\n\num', 3, 'Final', '[Final]\n\num', 8],
  ])('%s', (_, text, caret, label, marked, at) => {
    expect(markBlockAtCaret(text, caret, label)).toEqual({ text: marked, caret: at });
  });
});
