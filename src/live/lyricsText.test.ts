import { describe, expect, it } from 'vitest';
import {
  autoSplitLyricsText,
  blocksToLyricsText,
  formatLyricsText,
  lyricsTextToBlocks,
  parseLyricsText,
  reflowPlainText,
} from './lyricsText';

describe('parseLyricsText', () => {
  it.each([
    ['blocks split at an empty line', 'a\nb\n\nc', ['a\nb', 'c'], [null, null]],
    ['a marker labels its block', '[Refrão]\nx\ny\n\nz', ['x\ny', 'z'], ['Refrão', null]],
    ['a marker alone labels the next block', '[ Ponte ]\n\numa linha', ['uma linha'], ['Ponte']],
    ['three line breaks are one separator', 'a\n\n\nb', ['a', 'b'], [null, null]],
    ['four line breaks leave a blank slide', 'a\n\n\n\nb', ['a', ' ', 'b'], [null, null, null]],
    ['a marker after three breaks is a lyric line', 'a\n\n\n[Refrão]\nb', ['a', '[Refrão]\nb'], [null, null]],
    ['a marker on a later line is lyrics', 'a\n[Ponte]', ['a\n[Ponte]'], [null]],
    ['a space-only line does not separate', 'a\n \nb', ['a\n \nb'], [null]],
    ['Windows line breaks', '[Verso 1]\r\na\r\n\r\nb', ['a', 'b'], ['Verso 1', null]],
    ['an empty text is one blank slide', '', [' '], [null]],
    ['a marked block with only a space passes its label on', '[Final]\n \n\nfim', ['fim'], ['Final']],
    ['an empty marker names nothing', '[ ]\na', ['a'], [null]],
  ])('%s', (_, text, slides, labels) => {
    expect(parseLyricsText(text)).toEqual({ slides, labels });
  });
});

describe('formatting and the blocks form', () => {
  it('writes markers, keeps blank slides as a space, and parses back to the same slides', () => {
    const text = formatLyricsText([
      { text: 'a\nb', group: 'Verso 1' },
      { text: 'c', group: null },
      { text: ' ', group: null },
      { text: 'd', group: 'Refrão' },
    ]);
    expect(text).toBe('[Verso 1]\na\nb\n\nc\n\n \n\n[Refrão]\nd');
    expect(parseLyricsText(text)).toEqual({
      slides: ['a\nb', 'c', ' ', 'd'],
      labels: ['Verso 1', null, null, 'Refrão'],
    });
  });

  it.each([
    '[Verso 1]\nlinha um\nlinha dois\n\nlinha três\n\n\n\n[Refrão]\n\nrefrão\n\n[Final]\n \n\nfim',
    '\n\n\n\n[Ponte]\nx\n\n\n\n',
    '[A]\n[B]\nfoo\n\nbar',
  ])('format ∘ parse keeps slides and labels: %j', (text) => {
    const once = parseLyricsText(text);
    const blocks = once.slides.map((slide, i) => ({ text: slide, group: once.labels[i] }));
    expect(parseLyricsText(formatLyricsText(blocks))).toEqual(once);
  });

  it('turns blank slides into empty blocks and back', () => {
    const blocks = lyricsTextToBlocks('[Verso 1]\na\n\n\n\nb');
    expect(blocks).toEqual([
      { text: 'a', group: 'Verso 1' },
      { text: '', group: null },
      { text: 'b', group: null },
    ]);
    expect(blocksToLyricsText([...blocks, { text: 'c\n\n', group: 'Final' }])).toBe(
      '[Verso 1]\na\n\n \n\nb\n\n[Final]\nc',
    );
  });

  it('a labelled empty block hands its label to the next block', () => {
    const text = blocksToLyricsText([{ text: '', group: 'Refrão' }, { text: 'x', group: null }]);
    expect(text).toBe('[Refrão]\n \n\nx');
    expect(parseLyricsText(text)).toEqual({ slides: ['x'], labels: ['Refrão'] });
  });
});

describe('autoSplitLyricsText', () => {
  it.each([
    ['cuts each section into N lines, label on the first chunk', '[Verso 1]\na\nb\n\nc\n[Refrão]\nd', 2, '[Verso 1]\na\nb\n\nc\n\n[Refrão]\nd'],
    ['lines before any marker have no label', 'a\n  b  \n\n\nc', 2, 'a\nb\n\nc'],
    ['a marker followed by a marker is lost', '[A]\n[B]\nx', 4, '[B]\nx'],
    ['a blank text is left as it is', '  \n ', 4, '  \n '],
  ])('%s', (_, text, n, expected) => {
    expect(autoSplitLyricsText(text, n)).toBe(expected);
  });
});

describe('reflowPlainText', () => {
  it.each([
    ['every N non-empty lines', ' a \n\nb\nc\r\nd\n\n\ne', 2, 'a\nb\n\nc\nd\n\ne'],
    ['markers are plain lyrics here', '[Refrão]\nx', 1, '[Refrão]\n\nx'],
    ['a blank text is left as it is', '\n\n', 2, '\n\n'],
  ])('%s', (_, text, n, expected) => {
    expect(reflowPlainText(text, n)).toBe(expected);
  });
});
