import { describe, expect, it } from 'vitest';
import { entryItemId, withSetlistSongs } from './setlistIntoSchedule';
import { normaliseTheme } from '../model/theme';
import type { Schedule } from '../model/records';

const NOW = Date.UTC(2026, 10, 4, 18, 30);
const AHEAD = '2026-11-04T18:31:00.000Z';

describe('entryItemId', () => {
  it.each([
    ['a number keeps', 12345, 12345],
    ['a text of letters and the digits 1, 2 and 3', 'ab1c2d3', 123],
    ['a text without digits draws below 1000000', 'sem-numero', 500000],
  ])('%s', (_name, id, expected) => expect(entryItemId(id, () => 0.5)).toBe(expected));
});

describe('withSetlistSongs', () => {
  const schedule: Schedule = {
    id: 's', name: 'Culto', date: '2026-11-08', theme: normaliseTheme(), createdAt: AHEAD, updatedAt: AHEAD,
    songs: [
      { id: 7, title: 'Oceanos', artist: 'Hillsong', slides: ['letra'] },
      { id: 8, title: 'Outra', artist: 'X', slides: ['y'], apiId: '900' },
    ],
  };

  it('appends only the songs the schedule lacks, with fresh ids where taken or 0, and stamps it after its last stamp', () => {
    const result = withSetlistSongs(
      schedule,
      [
        { id: 1, title: 'OCEANOS', artist: 'hillsong' },
        { id: 900, title: 'Renomeada', artist: 'Y', apiId: '900', apiProvider: 'lrclib' },
        { id: 7, title: 'Nova', artist: 'Z', apiId: '77', apiProvider: 'lrclib' },
        { id: 'abc', title: 'Digitada', artist: 'W', isEdited: true },
      ],
      NOW,
      () => 0,
    );
    expect(result.songs.slice(0, 2)).toEqual(schedule.songs);
    const [fresh, typed] = result.songs.slice(2);
    expect(fresh).toEqual({ id: NOW, title: 'Nova', artist: 'Z', slides: [], apiId: '77', apiProvider: 'lrclib', updatedAt: '2026-11-04T18:30:00.000Z' });
    expect(typed).toMatchObject({ id: NOW + 1, title: 'Digitada', slides: [] });
    expect(result.updatedAt).toBe('2026-11-04T18:31:00.001Z');
  });
});
