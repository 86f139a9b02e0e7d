import { describe, expect, it } from 'vitest';
import { centreView } from './centreView';

const song = { type: 'lyrics' };
const untyped = {};
const bible = { type: 'bible' };
const media = { type: 'media' };

describe('what the centre column shows', () => {
  it.each([
    ['a song in "Louvor"', 'louvor', false, song, 'slides'],
    ['a song without a type in "Louvor"', 'louvor', false, untyped, 'slides'],
    ['a Bible item in "Bíblia"', 'biblia', false, bible, 'slides'],
    ['a media item in "Mídia" with browsing off', 'midia', false, media, 'slides'],
    ['a media item in "Mídia" while browsing', 'midia', true, media, { placeholder: 'midia' }],
    ['a Bible item left selected in "Louvor"', 'louvor', false, bible, { placeholder: 'louvor' }],
    ['a song left selected in "Bíblia"', 'biblia', false, song, { placeholder: 'biblia' }],
    ['nothing selected', 'louvor', false, null, { placeholder: 'louvor' }],
  ] as const)('%s', (_, tab, browsing, selected, view) => {
    expect(centreView(tab, browsing, selected)).toEqual(view);
  });

  it('gives the centre to the media browser while "Mídia" browses, when there is one', () => {
    expect(centreView('midia', true, media, true)).toBe('mediaBrowser');
    expect(centreView('midia', false, media, true)).toBe('slides');
    expect(centreView('louvor', true, song, true)).toBe('slides');
  });
});
