import { describe, expect, it } from 'vitest';
import type { RecentSearch, ScheduleItem } from '../../model/records';
import { durationLabel, heldSong, insertedItem, insertNotice, needsLyricsFetch, songDetailRows } from './songDetails';

const NOW = Date.UTC(2026, 2, 15, 2, 30);
const fixed = (value: number) => () => value;

const recent = (fields: Partial<RecentSearch> = {}): RecentSearch => ({
  id: 101,
  title: 'Santo Espírito',
  artist: 'Coral Vida',
  slides: [],
  apiProvider: 'lrclib',
  apiId: '101',
  type: 'lyrics',
  ...fields,
});

const item = (id: ScheduleItem['id'], fields: Partial<ScheduleItem> = {}) => ({ id, title: 'Outra', artist: 'Alguém', slides: [], ...fields }) as ScheduleItem;

describe('song details', () => {
  it.each([
    ['3 min 45 s', 225, '03:45'],
    ['rounded to the second', 59.6, '01:00'],
    ['past an hour the minutes grow', 3_725, '62:05'],
    ['missing', undefined, 'Não informado'],
    ['zero', 0, 'Não informado'],
    ['not a number', Number.NaN, 'Não informado'],
  ])('duration: %s', (_, seconds, label) => {
    expect(durationLabel(seconds)).toBe(label);
  });

  it.each([
    ['the composer when given', { composer: 'Autor', year: '1999' }, 'Autor', '1999'],
    ['the artist for a composer "Não informado"', { composer: 'Não informado', year: 'Não informado' }, 'Coral Vida', 'Não informado'],
    ['the artist for a missing composer', {}, 'Coral Vida', 'Não informado'],
    ['"Não informado" with neither', { artist: '' }, 'Não informado', 'Não informado'],
  ])('composer and year: %s', (_, fields, composer, year) => {
    const rows = songDetailRows(recent(fields));
    expect([rows.composer, rows.year]).toEqual([composer, year]);
  });

  it('names the source and shows the album only when there is one', () => {
    expect(songDetailRows(recent({ albumName: 'Ao Vivo' }))).toMatchObject({ source: 'Biblioteca Online', album: 'Ao Vivo' });
    expect(songDetailRows(recent({ apiProvider: null, albumName: '' }))).toMatchObject({ source: 'Biblioteca Local', album: null });
  });
});

describe('inserting a recent song', () => {
  it.each([
    ['the same service track', [item(1, { apiId: '101', title: 'Renamed' } as Partial<ScheduleItem>)], true],
    ['the same title and artist in other case', [item(1, { title: 'SANTO espírito', artist: 'coral vida' })], true],
    ['the same title by another artist', [item(1, { title: 'Santo Espírito', artist: 'Outro' })], false],
    ['a Bible item', [item(1, { type: 'bible', title: 'Salmos 100', artist: 'NVI' } as Partial<ScheduleItem>)], false],
  ])('duplicate: %s', (_, items, duplicate) => {
    expect(heldSong(items, recent()) !== undefined).toBe(duplicate);
  });

  it.each([
    ['keeps the song id when free', recent({ id: 101 }), [item(1)], 0.5, 101],
    ['draws a random id below 1000000 without one', recent({ id: '' }), [item(1)], 0.25, 250_000],
    ['a taken song id becomes a new item id', recent({ id: 7 }), [item('7'), item(9)], 0.5, NOW + 50_000],
    ['a taken random id becomes a new item id', recent({ id: '' }), [item(250_000)], 0.25, NOW + 25_000],
  ])('item id: %s', (_, song, items, random, id) => {
    expect(insertedItem(song, { slides: [] }, items, NOW, fixed(random)).id).toBe(id);
  });

  it('carries the song fields and the fetched lyrics, leaving absent fields out', () => {
    const song = recent({ duration: 225, albumName: 'Ao Vivo', composer: 'Coral Vida', year: 'Não informado' });
    expect(insertedItem(song, { slides: ['Santo\nEspírito'], fetchedAt: NOW }, [], NOW)).toEqual({
      id: 101, title: 'Santo Espírito', artist: 'Coral Vida', slides: ['Santo\nEspírito'], apiProvider: 'lrclib', apiId: '101',
      fetchedAt: NOW, duration: 225, albumName: 'Ao Vivo', composer: 'Coral Vida', year: 'Não informado', updatedAt: '2026-03-15T02:30:00.000Z',
    });
    const typed = insertedItem(recent({ apiProvider: null, apiId: null, slides: ['Linha'] }), { slides: ['Linha'] }, [], NOW);
    expect(Object.keys(typed).sort()).toEqual(['artist', 'id', 'slides', 'title', 'updatedAt']);
  });

  it.each([
    ['a service song without slides', recent(), true],
    ['a service song with slides', recent({ slides: ['Letra'] }), false],
    ['a typed song without slides', recent({ apiProvider: null, apiId: null }), false],
  ])('fetches lyrics first for %s', (_, song, fetch) => {
    expect(needsLyricsFetch(song)).toBe(fetch);
  });

  it('words the two notices', () => {
    expect(insertNotice({ kind: 'duplicate', title: 'Santo', scheduleName: 'Culto de domingo' })).toEqual({
      tone: 'warning', heading: 'Aviso de Programação', message: 'A música "Santo" já está na programação "Culto de domingo"!',
    });
    expect(insertNotice({ kind: 'added', title: 'Santo', scheduleName: 'Culto de domingo' })).toEqual({
      tone: 'success', heading: 'Música Adicionada', message: 'Música "Santo" inserida com sucesso na programação "Culto de domingo"!',
    });
  });
});
