import { describe, expect, it } from 'vitest';
import type { LyricsItem, Schedule, ScheduleItem } from '../../model/records';
import { defaultTheme } from '../../model/theme';
import { cardPreview, featuredPreview, itemSummary, longDateLabel, shortDateLabel, thumbnailText, welcomeLists } from './welcomeDerivations';

const saturdayLate = new Date(2026, 2, 14, 23, 30).getTime();
const schedule = (name: string, date: string, createdAt = '2026-01-01T00:00:00.000Z', updatedAt = createdAt): Schedule => ({
  id: name, name, date, songs: [], theme: defaultTheme(), createdAt, updatedAt,
});
const names = (list: readonly Schedule[]) => list.map((s) => s.name);

describe('the welcome lists', () => {
  it('features the earliest upcoming service (created first on a tie) and sorts the rest by day', () => {
    const list = [
      schedule('depois', '2026-3-22'),
      schedule('domingo tarde', '2026-03-15', '2026-03-02T00:00:00.000Z'),
      schedule('domingo cedo', '2026-03-15', '2026-03-01T00:00:00.000Z'),
      schedule('ontem', '2026-03-13'),
      schedule('mês passado', '2026-2-9'),
      schedule('impossível', '2026-02-30'),
      schedule('hoje', '2026-03-14'),
    ];
    const lists = welcomeLists(list, saturdayLate);
    expect(lists.featured?.name).toBe('hoje');
    expect(names(lists.upcoming)).toEqual(['domingo cedo', 'domingo tarde', 'depois']);
    expect(names(lists.past)).toEqual(['ontem', 'mês passado']);
    expect(lists.recent).toHaveLength(7);
    expect(lists.initialFilter).toBe('upcoming');
  });

  it('with one upcoming service features it, leaves "Próximos" empty and starts on "Recentes", newest change first', () => {
    const list = [
      schedule('velho', '2026-01-04', '2026-01-01T00:00:00.000Z', '2026-03-10T00:00:00.000Z'),
      schedule('amanhã', '2026-03-15', '2026-03-05T00:00:00.000Z', ''),
      schedule('antigo', '2025-12-25', '2025-12-01T00:00:00.000Z'),
    ];
    const lists = welcomeLists(list, saturdayLate);
    expect([lists.featured?.name, lists.upcoming.length, lists.initialFilter]).toEqual(['amanhã', 0, 'recent']);
    expect(names(lists.recent)).toEqual(['velho', 'amanhã', 'antigo']);
  });
});

const song = (title: string): LyricsItem => ({ id: title, title, artist: '', slides: [] });
const bible: ScheduleItem = { id: 'b', title: 'Salmos 100', artist: 'NVI', type: 'bible', slides: ['1. Celebrai'], rawVerses: [], bookName: 'Salmos', bookAbbrev: 'sl', chapter: 100, version: 'nvi', provider: 'escrituras' };
const media: ScheduleItem = { id: 'm', title: 'Vídeo', artist: '', type: 'media', slides: [{ type: 'video', url: 'x', name: 'abertura.mp4' }] };

describe('card texts', () => {
  it.each([
    [[], 'Vazia'],
    [[song('a')], '1 música'],
    [[song('a'), song('b'), bible, media], '2 músicas · 1 passagem · 1 mídia'],
    [[bible, bible, media, media], '2 passagens · 2 mídias'],
  ])('summarises %# as %s', (items, text) => {
    expect(itemSummary(items as ScheduleItem[])).toBe(text);
  });

  it('lists five items on the featured card and four non-media ones on a small card, with the rest counted', () => {
    const items = [media, song(''), song('b'), song('c'), bible, song('e'), song('f')];
    expect(featuredPreview(items)).toEqual({ titles: ['Vídeo', 'Sem título', 'b', 'c', 'Salmos 100'], more: '+2 itens' });
    expect(cardPreview(items)).toEqual({ titles: ['Sem título', 'b', 'c', 'Salmos 100'], more: '+2 itens' });
    expect(cardPreview([song('a')])).toEqual({ titles: ['a'], more: null });
  });

  it('writes dates in words, and an impossible stored date as stored', () => {
    expect([longDateLabel('2026-3-15'), shortDateLabel('2026-03-15')]).toEqual(['domingo, 15 de março', '15 de mar. de 2026']);
    expect([longDateLabel('2026-02-30'), shortDateLabel('2026-02-30')]).toEqual(['2026-02-30', '2026-02-30']);
  });

  it('takes the thumbnail text from the first non-media item with a non-blank slide', () => {
    const items: ScheduleItem[] = [media, { ...song('vazia'), slides: [' '] }, { id: 'Santo', title: 'Santo', artist: '', slides: [' ', 'Santo, santo\n\nSanto é o Senhor\nDeus'] }];
    expect(thumbnailText(items)).toEqual({ lines: ['Santo, santo', 'Santo é o Senhor'], title: 'Santo' });
    expect(thumbnailText([media])).toBeNull();
  });
});
