import { describe, expect, it } from 'vitest';
import { parseRemoteCommand, type RemoteCommand } from './remoteCommand';
import { cutText } from './remoteText';

const verses = (count: number, length = 10) => Array.from({ length: count }, () => 'v'.repeat(length));
const bible = (item: Record<string, unknown>, extra: Record<string, unknown> = {}) => ({
  type: 'add-bible',
  item: { title: 'João 3', rawVerses: ['16. Porque Deus'], ...item },
  ...extra,
});
const song = (item: Record<string, unknown>) => ({ type: 'add-song', item: { title: 'Oceanos', ...item } });

describe('parseRemoteCommand keeps and trims', () => {
  const kept: [string, unknown, RemoteCommand][] = [
    ['goto with a number id', { type: 'goto', songId: 5, slideIndex: 2 }, { type: 'goto', songId: '5', slideIndex: 2 }],
    ['goto with a text id', { type: 'goto', songId: 'abc', slideIndex: 0 }, { type: 'goto', songId: 'abc', slideIndex: 0 }],
    ['step back', { type: 'step', dir: -1 }, { type: 'step', dir: -1 }],
    ['a toggle, extra fields dropped', { type: 'clear-bg', theme: 'x' }, { type: 'clear-bg' }],
    [
      'a passage with defaults',
      bible({ chapter: 'abc' }),
      {
        type: 'add-bible',
        item: { title: 'João 3', rawVerses: ['16. Porque Deus'], bookName: '', bookAbbrev: '', chapter: 1, version: 'nvi' },
        slideIndex: 0,
      },
    ],
    [
      'a passage cut to its limits',
      bible({ title: 't'.repeat(90), bookName: 'b'.repeat(50), bookAbbrev: 'abcdefghij', version: 'v'.repeat(12), chapter: '3' }, { slideIndex: -4 }),
      {
        type: 'add-bible',
        item: { title: 't'.repeat(80), rawVerses: ['16. Porque Deus'], bookName: 'b'.repeat(40), bookAbbrev: 'abcdefgh', chapter: 3, version: 'v'.repeat(10) },
        slideIndex: -4,
      },
    ],
    [
      'a song from the lyrics service',
      song({ artist: 7, apiId: 12345, apiProvider: 'lrclib', slides: ['a', 3, null, 'b'] }),
      { type: 'add-song', item: { title: 'Oceanos', artist: '7', apiId: '12345', apiProvider: 'lrclib', slides: ['a', 'b'] } },
    ],
    [
      'a song of another provider, an empty apiId',
      song({ apiProvider: 'genius', apiId: '', slides: 'x' }),
      { type: 'add-song', item: { title: 'Oceanos', artist: '', slides: [] } },
    ],
  ];
  it.each(kept)('%s', (_name, payload, command) => {
    expect(parseRemoteCommand(payload)).toEqual({ ok: true, command });
  });

  it.each([
    ['0', 1],
    ['-2', 1],
    [2.5, 1],
    [Infinity, 1],
    ['Infinity', 1],
    [NaN, 1],
    [7, 7],
  ])('reads chapter %s as %s', (chapter, expected) => {
    const parsed = parseRemoteCommand(bible({ chapter }));
    expect(parsed.ok && parsed.command.type === 'add-bible' && parsed.command.item.chapter).toBe(expected);
  });

  it('keeps at most 200 slides of a song, each cut to 2000', () => {
    const parsed = parseRemoteCommand(song({ slides: [...verses(199), 'x'.repeat(2500), 'y', 'z'] }));
    expect(parsed.ok && parsed.command.type === 'add-song' && parsed.command.item.slides).toHaveLength(200);
    const slides = parsed.ok && parsed.command.type === 'add-song' ? parsed.command.item.slides : [];
    expect(slides.at(-1)).toHaveLength(2000);
  });
});

describe('parseRemoteCommand refuses', () => {
  it.each([
    ['no object', 'goto', 'não é um objeto'],
    ['unknown type', { type: 'set-theme' }, 'tipo desconhecido'],
    ['dir as text', { type: 'step', dir: '1' }, 'campo inválido: dir'],
    ['dir 0', { type: 'step', dir: 0 }, 'campo inválido: dir'],
    ['dir 2', { type: 'step', dir: 2 }, 'campo inválido: dir'],
    ['negative slide', { type: 'goto', songId: 1, slideIndex: -1 }, 'campo inválido: slideIndex'],
    ['unsafe slide', { type: 'goto', songId: 1, slideIndex: 2 ** 60 }, 'campo inválido: slideIndex'],
    ['object id', { type: 'goto', songId: {}, slideIndex: 0 }, 'campo inválido: songId'],
    ['201 verses', bible({ rawVerses: verses(201) }), 'campo inválido: rawVerses'],
    ['a verse of 2000', bible({ rawVerses: verses(1, 2000) }), 'campo inválido: rawVerses'],
    ['a verse not text', bible({ rawVerses: [1] }), 'campo inválido: rawVerses'],
    ['passage without title', bible({ title: 3 }), 'campo inválido: title'],
    ['song without item', { type: 'add-song' }, 'campo inválido: item'],
    ['bad cmdId', { type: 'clear-text', cmdId: 'a b' }, 'cmdId'],
    ['long cmdId', { type: 'clear-text', cmdId: 'a'.repeat(65) }, 'cmdId'],
  ])('%s', (_name, payload, reason) => {
    expect(parseRemoteCommand(payload)).toMatchObject({ ok: false, reason });
  });

  it('accepts 200 verses of 1999 characters and no verses at all', () => {
    expect(parseRemoteCommand(bible({ rawVerses: verses(200, 1999) })).ok).toBe(true);
    expect(parseRemoteCommand(bible({ rawVerses: [] })).ok).toBe(true);
  });

  it('carries a well-formed cmdId', () => {
    expect(parseRemoteCommand({ type: 'toggle-live', cmdId: 'k-1_Z' })).toEqual({ ok: true, command: { type: 'toggle-live' }, cmdId: 'k-1_Z' });
  });
});

describe('texts kept from a phone', () => {
  it.each([
    ['a pair at the cut stays whole or goes', 'ab\u{1F600}', 3, 'ab'],
    ['a pair before the cut', 'a\u{1F600}b', 3, 'a\u{1F600}'],
    ['a lone high surrogate', 'a\uD83Db', 9, 'a\uFFFDb'],
    ['a lone low surrogate', '\uDE00x', 9, '\uFFFDx'],
    ['NUL removed', 'a\0b', 9, 'ab'],
  ])('%s', (_name, text, max, expected) => {
    expect(cutText(text, max)).toBe(expected);
  });

  it('cleans verses and slides too', () => {
    const parsed = parseRemoteCommand(song({ slides: ['x\0\uD800'] }));
    expect(parsed.ok && parsed.command.type === 'add-song' && parsed.command.item.slides).toEqual(['x\uFFFD']);
  });
});
