import { describe, expect, it } from 'vitest';
import { readConfig, readFragment } from './phoneAddress';
import { restorePhoneState } from './phoneState';
import { passageCommand, songCommand } from './phoneAdditions';

describe('phone address', () => {
  it.each([
    ['#abcdefghjkmn', { code: 'abcdefghjkmn', backend: null }],
    ['#abcdefghjkmn&u=https%3A%2F%2Fx.supabase.co&k=key', { code: 'abcdefghjkmn', backend: { url: 'https://x.supabase.co', anonKey: 'key' } }],
    ['#abcdefghjkmn&u=javascript%3Aalert(1)&k=key', { code: 'abcdefghjkmn', backend: null }],
    ['#ABCDEFGHJKMN', { code: null, backend: null }],
    ['#abc', { code: null, backend: null }],
    ['', { code: null, backend: null }],
  ])('%s', (hash, expected) => {
    expect(readFragment(hash)).toEqual(expected);
  });

  it('reads config.json only in its shape', () => {
    expect(readConfig({ url: 'http://192.168.0.2:47812', anonKey: 'k' })).toEqual({ url: 'http://192.168.0.2:47812', anonKey: 'k' });
    expect(readConfig({ url: 'file:///etc', anonKey: 'k' })).toBeNull();
    expect(readConfig([])).toBeNull();
  });
});

describe('restorePhoneState', () => {
  it('keeps fields of the expected kinds and drops the rest', () => {
    const state = restorePhoneState({
      v: 1,
      schedule: 5,
      items: [{ id: 7, title: '<img>', slides: ['a', 2], type: 'x' }, { title: 'sem id' }, null],
      projected: { songId: 7, slideIndex: 'x' },
      isLive: 'true',
      clearText: true,
    });
    expect(state).toEqual({
      schedule: null,
      items: [{ id: '7', title: '<img>', artist: '', type: 'lyrics', slides: ['a', ''] }],
      projected: { songId: '7', slideIndex: 0 },
      isLive: false,
      clearText: true,
      clearBg: false,
      isProjecting: false,
    });
    expect(restorePhoneState({ v: 2 })).toBeNull();
  });
});

describe('phone additions', () => {
  const sources = { fromApi: async (version: string, book: string, chapter: number) => [`1. ${version} ${book} ${chapter}`, '2. b'], fromCollection: async () => [] };

  it('turns a typed reference into an add-bible at its verse, and refuses what names no chapter', async () => {
    expect(await passageCommand(sources, 'João 3:2')).toEqual({
      type: 'add-bible',
      item: { title: 'João 3', rawVerses: ['1. nvi jo 3', '2. b'], bookName: 'João', bookAbbrev: 'jo', chapter: 3, version: 'nvi' },
      slideIndex: 1,
    });
    expect(await passageCommand(sources, 'Livro 3')).toBeNull();
  });

  it('sends a lyrics record as an add-song of the lyrics service, without its lyrics', () => {
    expect(songCommand({ id: 42, trackName: 'Oceanos', artistName: 'Hillsong', plainLyrics: 'x' })).toEqual({
      type: 'add-song',
      item: { title: 'Oceanos', artist: 'Hillsong', apiId: '42', apiProvider: 'lrclib' },
    });
    expect(songCommand({ trackName: 'Sem id' })).toBeNull();
  });
});
