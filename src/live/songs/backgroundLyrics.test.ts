import { describe, expect, it, vi } from 'vitest';
import type { ScheduleItem, Song } from '../../model/records';
import { librarySongsFilled, mergeFilledLyrics, resolveMissingLyrics, slideFetcher } from './backgroundLyrics';

const NOW = 1_800_000_000_000;
const item = (id: number, extra: Partial<ScheduleItem> = {}) => ({ id, title: `t${id}`, artist: 'a', slides: [], apiProvider: 'lrclib', apiId: String(id * 10), ...extra }) as ScheduleItem;

describe('lyrics landing after a fetch', () => {
  it('lands only on items still empty and unedited, by id as the list is now', () => {
    const items = [item(1), item(2, { slides: ['typed meanwhile'] }), item(3, { isEdited: true })];
    const filled = [1, 2, 3, 4].map((id) => ({ id: String(id), slides: ['novo'], fetchedAt: NOW }));
    expect(mergeFilledLyrics(items, filled).map((entry) => entry.slides)).toEqual([['novo'], ['typed meanwhile'], []]);
  });

  it.each([
    { updateLibrary: true, changed: [1, 2] },
    { updateLibrary: false, changed: [2] },
  ])('library songs filled (update library: $updateLibrary)', ({ updateLibrary, changed }) => {
    const songs = [
      { id: 1, title: 'a', artist: 'b', slides: [] },
      { id: 2, title: 'c', artist: 'd', slides: [], apiId: '77' },
      { id: 3, title: 'e', artist: 'f', slides: ['kept'], apiId: '77' },
    ] as Song[];
    const result = librarySongsFilled(songs, { itemId: 1, apiId: '77', updateLibrary }, ['x'], NOW);
    expect(result.map((song) => song.id)).toEqual(changed);
    expect(result[0]).toMatchObject({ slides: ['x'], fetchedAt: NOW, updatedAt: new Date(NOW).toISOString() });
  });
});

describe('fill missing lyrics', () => {
  const songs = [{ id: 9, title: 't1', artist: 'a', slides: ['from library'], apiProvider: 'lrclib', apiId: '10', fetchedAt: 5 }] as Song[];
  const items = [item(1), item(2), item(3, { slides: ['has'] }), item(4, { apiProvider: undefined }), item(5)];

  it.each([
    { reuseLibrary: true, gets: ['20', '50'], first: { slides: ['from library'], fetchedAt: 5 } },
    { reuseLibrary: false, gets: ['10', '20', '50'], first: { slides: ['Linha 1\nLinha 2'], fetchedAt: NOW } },
  ])('reuse library: $reuseLibrary', async ({ reuseLibrary, gets, first }) => {
    const error = vi.fn();
    const get = vi.fn(async (apiId: string) => {
      if (apiId === '50') throw new Error('503');
      return { plainLyrics: 'Linha 1\nLinha 2\n\n' };
    });
    const filled = await resolveMissingLyrics(items, songs, slideFetcher({ get }, () => 4), { reuseLibrary, message: 'Erro X:', now: () => NOW, log: { error } });
    expect(get.mock.calls.map(([apiId]) => apiId)).toEqual(gets);
    expect(filled.map((entry) => entry.id)).toEqual([1, 2]);
    expect(filled[0]).toMatchObject(first);
    expect(error).toHaveBeenCalledWith('Erro X:', expect.any(Error));
  });
});
