import { describe, expect, it } from 'vitest';
import { normaliseTheme } from '../model/theme';
import { toRecentSearch } from './recentSearch';
import type { LyricsItem, Schedule } from '../model/records';
import { isSameSong } from './sameSong';
import { applyThemeToSchedule, applyThemeToSong, commitWorkingItems, createScheduleRecord, stampSetlistSaved, stampSongSaved } from './stamping';

const NOW = Date.UTC(2026, 10, 4, 18, 30);
const NOW_ISO = '2026-11-04T18:30:00.000Z';
const EARLIER = '2026-10-01T00:00:00.000Z';

describe('isSameSong', () => {
  it.each([
    ['same track id as text', { apiId: '42' }, { apiId: 42 as unknown as string }, true],
    ['same title and artist ignoring case', { title: 'Oceanos', artist: 'HILLSONG' }, { title: 'oceanos', artist: 'Hillsong' }, true],
    ['different artists', { title: 'Oceanos', artist: 'A' }, { title: 'Oceanos', artist: 'B' }, false],
    ['empty artists never match', { title: 'Oceanos', artist: '' }, { title: 'Oceanos', artist: '' }, false],
    ['empty track ids never match', { apiId: '', title: 'a' }, { apiId: '', title: 'b' }, false],
  ])('%s', (_, a, b, expected) => {
    expect(isSameSong(a, b)).toBe(expected);
  });
});

describe('stamping', () => {
  const theme = normaliseTheme({ fontSize: 70 });
  const item: LyricsItem = { id: 1, title: 't', artist: 'a', slides: ['x'], updatedAt: EARLIER };
  const schedule: Schedule = {
    id: 's', name: 'Culto', date: '2026-11-08', songs: [item], theme: normaliseTheme(), createdAt: EARLIER, updatedAt: EARLIER,
  };

  it('marks saved and themed songs as edited', () => {
    expect(stampSongSaved(item, NOW)).toEqual({ ...item, isEdited: true, updatedAt: NOW_ISO });
    expect(applyThemeToSong(item, { linesPerSlide: 2 }, NOW)).toEqual({ ...item, theme: { linesPerSlide: 2 }, isEdited: true, updatedAt: NOW_ISO });
  });

  it('gives a schedule-wide theme to the schedule and every item, without sharing objects', () => {
    const themed = applyThemeToSchedule(schedule, theme, NOW);
    expect(themed.theme).toEqual(theme);
    expect(themed.songs[0]).toEqual({ ...item, theme, updatedAt: NOW_ISO });
    expect(themed.updatedAt).toBe(NOW_ISO);
    themed.songs[0].theme!.shaderProps!.speed = 3;
    expect(themed.theme.shaderProps).toEqual({});
  });

  it('writes the working items into the open schedule', () => {
    const next = commitWorkingItems(schedule, [item, { ...item, id: 2 }], NOW);
    expect(next.songs).toHaveLength(2);
    expect(next.updatedAt).toBe(NOW_ISO);
  });

  it('keeps a setlist\'s first save time and id', () => {
    expect(stampSetlistSaved({ name: 'Domingo', songs: [] }, NOW, () => 'new-id')).toEqual({
      id: 'new-id', name: 'Domingo', songs: [], createdAt: NOW_ISO, updatedAt: NOW_ISO,
    });
    expect(stampSetlistSaved({ id: 'x', name: 'D', songs: [], createdAt: EARLIER }, NOW)).toMatchObject({ id: 'x', createdAt: EARLIER, updatedAt: NOW_ISO });
  });

  it.each([
    [false, undefined],
    [true, true],
  ])('creates a schedule offline=%s with a copy of the current theme', (offline, isLocal) => {
    const created = createScheduleRecord({ name: 'Culto', date: '2026-11-08', currentTheme: theme, items: [], offline }, NOW, () => 'uuid');
    expect(created).toEqual({
      id: 'uuid', name: 'Culto', date: '2026-11-08', songs: [], theme, createdAt: NOW_ISO, updatedAt: NOW_ISO,
      ...(isLocal ? { isLocal } : {}),
    });
    expect(created.theme).not.toBe(theme);
  });
});

describe('toRecentSearch', () => {
  it('fills the fields a song may lack', () => {
    expect(toRecentSearch({ name: 'Sem título', apiId: 7, duration: 200 }, NOW)).toEqual({
      id: NOW, title: 'Sem título', artist: 'Artista desconhecido', slides: [], apiProvider: null, apiId: '7', type: 'lyrics', duration: 200,
    });
  });
});
