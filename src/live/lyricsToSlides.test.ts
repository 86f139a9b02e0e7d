import { describe, expect, it } from 'vitest';
import { slidesFromLyricsRecord, splitLyricsIntoSlides } from './lyricsToSlides';

describe('splitLyricsIntoSlides', () => {
  it.each([
    ['blocks cut into N lines', 'a\nb\nc\n\nd', 2, ['a\nb', 'c', 'd']],
    ['any run of blank or space-only lines is one separator', 'a\n \n\t\n\n b \n', 4, ['a', 'b']],
    ['blank lines at either end give a blank slide there', '\n\na\n\n', 4, [' ', 'a', ' ']],
    ['Windows line breaks', 'a\r\n\r\nb', 4, ['a', 'b']],
  ])('%s', (_, text, n, expected) => {
    expect(splitLyricsIntoSlides(text, n)).toEqual(expected);
  });
});

describe('slidesFromLyricsRecord', () => {
  it.each([
    ['no record', null, []],
    ['plain lyrics, no blank slides', { plainLyrics: '\n\na\nb\nc\n\nd\n\n' }, ['a\nb', 'c', 'd']],
    [
      'synced lyrics without their time tags when plain lyrics are empty',
      { plainLyrics: '', syncedLyrics: '[00:12.34] um\n[00:15.678] dois\n[00:20.00]\n[00:21.00] três' },
      ['um\ndois', 'três'],
    ],
    ['nothing usable', { plainLyrics: '  ', syncedLyrics: '[00:01.00]' }, []],
  ])('%s', (_, record, expected) => {
    expect(slidesFromLyricsRecord(record, 2)).toEqual(expected);
  });
});
