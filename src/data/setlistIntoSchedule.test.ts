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

  // The digits rule holds, but its result must be a whole number the schedule does not hold yet:
  // a fresh id replaces it (NOW with random 0, counting up past the ids already given).
  it.each([
    ['digits kept', [{ id: 'abc123', title: 'T', artist: 'A' }], [123]],
    ['digits past the exact range', [{ id: `x${'9'.repeat(20)}`, title: 'T', artist: 'A' }], [NOW]],
    ['a number that is no whole number', [{ id: 12.5, title: 'T', artist: 'A' }], [NOW]],
    ['digits naming an item of the schedule', [{ id: 'item-7', title: 'T', artist: 'A' }], [NOW]],
    ['two entries with the same digits', [{ id: 'a5', title: 'T', artist: 'A' }, { id: '5b', title: 'U', artist: 'B' }], [5, NOW]],
  ])('item ids: %s', (_case, entries, ids) => {
    const result = withSetlistSongs(schedule, entries, NOW, () => 0);
    expect(result.songs.slice(2).map((item) => item.id)).toEqual(ids);
  });
});
