import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { LyricsRecord } from '../../data/lyrics/lyricsRecord';
import { createWebSearch, type WebSearchView } from './webSearch';

const record = (id: number, plainLyrics: string | null): LyricsRecord => ({ id, trackName: `t${id}`, artistName: 'a', plainLyrics });

describe('a search box searching on submit only (the setlist editor)', () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  it('typing never searches; a submit shows what the rules keep, lyrics or not; failures go to onError', async () => {
    const search = vi.fn(async (query: string) => {
      if (query === 'falha') throw new Error('503');
      return [record(1, 'letra'), record(2, null), record(3, 'letra')];
    });
    const onError = vi.fn();
    let view: WebSearchView | null = null;
    const box = createWebSearch(search, (next) => (view = next), { searchWhileTyping: false, shown: (records) => records.slice(0, 2), onError });

    box.type('santo');
    await vi.advanceTimersByTimeAsync(2000);
    expect(search).not.toHaveBeenCalled();
    box.submit();
    await vi.advanceTimersByTimeAsync(0);
    expect([view!.loading, view!.results.map((entry) => entry.id)]).toEqual([false, [1, 2]]);

    box.type('falha');
    box.submit();
    await vi.advanceTimersByTimeAsync(0);
    expect(onError).toHaveBeenCalledWith(expect.any(Error));
    expect(view!.results).toEqual([]);
    box.dispose();
  });
});
