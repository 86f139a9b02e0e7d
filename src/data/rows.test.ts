import { describe, expect, it } from 'vitest';
import { normaliseTheme } from '../model/theme';
import type { Schedule, Setlist, Song } from '../model/records';
import { rowToSchedule, rowToSetlist, rowToSettings, rowToSong, scheduleToRow, setlistToRow, settingsToRow, songToRow } from './rows';

const NOW = Date.UTC(2026, 10, 4, 18, 30);
const NOW_ISO = '2026-11-04T18:30:00.000Z';
const DAY = 86_400_000;
const USER = 'user-1';

const typed: Song = { id: 1730000000000, title: 'Oceanos', artist: 'Hillsong', slides: ['a', 'b'], updatedAt: '2026-11-01T10:00:00.000Z' };
const fetched = (ageDays: number, isEdited = false): Song => ({
  ...typed, apiProvider: 'lrclib', apiId: '42', fetchedAt: NOW - ageDays * DAY, isEdited,
});

describe('song rows', () => {
  it('writes the columns with nulls and defaults for what is unset', () => {
    const { updatedAt: _unset, ...noStamp } = typed;
    expect(songToRow({ ...noStamp, tone: 'G', manualSlides: true }, USER, NOW)).toEqual({
      id: '1730000000000', user_id: USER, title: 'Oceanos', artist: 'Hillsong', slides: ['a', 'b'], type: 'lyrics',
      api_provider: null, api_id: null, fetched_at: null, is_edited: false, updated_at: NOW_ISO,
    });
  });

  it.each([
    ['fresh lyrics from the service', fetched(29), 'ordinary', ['a', 'b']],
    ['lyrics 30 days old are left out', fetched(30), 'ordinary', []],
    ['edited lyrics always travel', fetched(400, true), 'ordinary', ['a', 'b']],
    ['reconciliation writes them whole', fetched(400), 'whole', ['a', 'b']],
  ] as const)('%s', (_, song, write, slides) => {
    expect(songToRow(song, USER, NOW, write).slides).toEqual(slides);
  });

  it('reads back a song without the fields the table lacks', () => {
    const local: Song = { ...fetched(1, true), tone: 'G', theme: { linesPerSlide: 2 }, slideGroups: ['Verso'], manualSlides: true };
    const back = rowToSong(songToRow(local, USER, NOW));
    expect(back).toEqual({ ...fetched(1, true), type: 'lyrics' });
    for (const field of ['tone', 'theme', 'slideGroups', 'manualSlides']) expect(back).not.toHaveProperty(field);
  });

  it('restores defaults from a sparse row', () => {
    expect(rowToSong({ id: '7', title: 'x', artist: 'y', slides: null as never, api_provider: null, fetched_at: '123' as never })).toEqual({
      id: 7, title: 'x', artist: 'y', slides: [], type: 'lyrics', isEdited: false, fetchedAt: 123,
    });
  });
});

describe('setlist rows', () => {
  it('round-trips', () => {
    const setlist: Setlist = {
      id: 'f0e1', name: 'Domingo', songs: [{ id: 42, title: 't', artist: 'a', apiId: '42', apiProvider: 'lrclib' }],
      createdAt: '2026-10-01T00:00:00.000Z', updatedAt: NOW_ISO,
    };
    const row = setlistToRow(setlist, USER);
    expect(row).toMatchObject({ user_id: USER, created_at: setlist.createdAt, updated_at: NOW_ISO });
    expect(rowToSetlist(row)).toEqual(setlist);
  });
});

describe('schedule rows', () => {
  const schedule: Schedule = {
    id: 'c0ffee', name: 'Culto', date: '2026-11-08', theme: normaliseTheme({ fontSize: 60 }),
    songs: [{ ...fetched(31), id: 5 }, { id: 6, title: 'x', artist: '', slides: ['y'], manualSlides: true, isEdited: true }],
    createdAt: '2026-10-01T00:00:00.000Z', updatedAt: NOW_ISO, localFilePath: 'C:/culto.hinv',
  };

  it('writes items through the compact cloud form and keeps the camelCase column', () => {
    const row = scheduleToRow(schedule, USER, NOW);
    expect(row.songs[0]).toEqual({ id: 5, title: 'Oceanos', artist: 'Hillsong', apiProvider: 'lrclib', apiId: '42', fetchedAt: NOW - 31 * DAY });
    expect(row.songs[1]).toBe(schedule.songs[1]);
    expect(row).toMatchObject({ localFilePath: 'C:/culto.hinv', created_at: schedule.createdAt, updated_at: NOW_ISO });
    expect(scheduleToRow(schedule, USER, NOW, 'whole').songs).toEqual(schedule.songs);
  });

  it('round-trips whole, and an unset path is null in the row and absent when read', () => {
    expect(rowToSchedule(scheduleToRow(schedule, USER, NOW, 'whole'))).toEqual(schedule);
    const { localFilePath: _path, ...unsaved } = schedule;
    const row = scheduleToRow(unsaved, USER, NOW);
    expect(row.localFilePath).toBeNull();
    expect(rowToSchedule(row)).not.toHaveProperty('localFilePath');
  });
});

describe('settings rows', () => {
  it('stamps the write time and normalises the theme read back', () => {
    const theme = { ...normaliseTheme(), clientUpdatedAt: NOW - 5 };
    expect(settingsToRow({ theme }, USER, NOW)).toEqual({ user_id: USER, theme, updated_at: NOW_ISO });
    expect(rowToSettings({ user_id: USER, theme: { shaderId: 'godRays' } as never, updated_at: NOW_ISO })).toEqual({
      theme: { ...normaliseTheme(), shaderId: 'god-rays' }, updatedAt: NOW_ISO,
    });
  });
});
