import { describe, expect, it } from 'vitest';
import { contextFromItem, contextFromSlideData, fillTokens, layerText, resolveToken, tidySeparators } from './tokens';
import { passageReference } from './passageReference';

const NOW = new Date(2026, 2, 5, 9, 7, 3);

describe('token context', () => {
  it('builds song, Bible and media contexts from slide data', () => {
    const song = contextFromSlideData({ content: 'Linha 1\nLinha 2', nextContent: 'Depois', title: 'Hino', artist: 'Coro', tone: 'G' }, NOW);
    expect(song).toMatchObject({ texto: 'Linha 1\nLinha 2', letra: 'Linha 1\nLinha 2', versiculo: '', proximo: 'Depois', tom: 'G' });
    expect(song.hora).toBe('09:07:03');
    expect(song.data).toBe('05/03/2026');

    // isBible absent with a reference: Bible text.
    const bible = contextFromSlideData({ content: '16. Porque Deus amou', reference: 'João - 3.16' }, NOW);
    expect(bible).toMatchObject({ versiculo: '16. Porque Deus amou', letra: '' });

    const media = contextFromSlideData({ content: { type: 'image', url: 'a.png', name: 'a.png' }, nextContent: { type: 'video', url: 'b.mp4', name: 'b.mp4' } }, NOW);
    expect(media).toMatchObject({ texto: '', letra: '', proximo: 'b.mp4' });
    expect(contextFromSlideData({ content: '[object Object]' }, NOW).texto).toBe('');
  });

  it('builds a thumbnail context from an item, falling back to raw verses', () => {
    const item = { type: 'bible', title: 'João 3', slides: [' ', '17. Porque'], rawVerses: ['16. Porque Deus amou'] };
    const context = contextFromItem(item, 0, NOW);
    expect(context).toMatchObject({ texto: '16. Porque Deus amou', versiculo: '16. Porque Deus amou', referencia: 'João - 3.16', proximo: '17. Porque', totalSlides: 2 });
  });
});

describe('filling and tidying', () => {
  const context = contextFromSlideData({ title: 'Grande é o Senhor', slideIndex: 2, totalSlides: 7 }, NOW);

  it('fills known tokens case-insensitively and keeps unknown ones', () => {
    expect(fillTokens('{{ TITULO }} {{desconhecido}} {{slide}}', context)).toBe('Grande é o Senhor {{desconhecido}} 3/7');
    expect(resolveToken('slide', contextFromSlideData({}, NOW))).toBe('');
    expect(resolveToken('nada', context)).toBeUndefined();
  });

  it.each([
    ['{{titulo}}  |  {{artista}}', { title: 'Hino' }, 'Hino'],
    ['{{titulo}}  |  {{artista}}', {}, ''],
    ['{{titulo}} • {{tom}} | {{artista}}', { title: 'A', artist: 'B' }, 'A • B'],
    ['- {{titulo}} -\n', { title: 'A' }, 'A'],
  ])('tidies %j', (source, data, expected) => {
    expect(layerText(source, contextFromSlideData(data, NOW), false)).toBe(expected);
  });

  it('tidies only separators, then sets capitals', () => {
    expect(tidySeparators('Deus · · é bom')).toBe('Deus · é bom');
    expect(layerText('{{titulo}} • {{artista}}', contextFromSlideData({ title: 'Ação', artist: '' }, NOW), true)).toBe('AÇÃO');
  });
});

describe('passage reference', () => {
  it.each([
    ['João 3', '16. Porque Deus amou o mundo', 'João - 3.16'],
    ['João 3', '16. Porque\n  17. Deus\n18. Amou', 'João - 3-16-18'],
    ['1 Coríntios 13', '4. O amor', '1 Coríntios - 13.4'],
    ['João 3', 'Sem número', 'João 3'],
    ['Salmos', '1. Bem-aventurado', 'Salmos'],
  ])('%s with %j', (title, text, expected) => {
    expect(passageReference(title, text)).toBe(expected);
  });
});
