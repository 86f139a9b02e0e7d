import { describe, expect, it } from 'vitest';
import { expireCachedLyrics, toCloudItem } from './cachedLyrics';
import { LYRICS_CACHE_MS, type LyricsItem } from '../model/records';

const NOW = Date.UTC(2026, 10, 4, 18, 30);
const DAY = 24 * 60 * 60 * 1000;

const cached = (ageDays: number | undefined, extra: Partial<LyricsItem> = {}): LyricsItem => ({
  id: 1,
  title: 'Oceanos',
  artist: 'Hillsong',
  slides: ['onde os pés'],
  apiProvider: 'lrclib',
  apiId: '42',
  ...(ageDays === undefined ? {} : { fetchedAt: NOW - ageDays * DAY }),
  ...extra,
});

describe('the lyrics cache period', () => {
  it('is 30 days in milliseconds', () => {
    expect(LYRICS_CACHE_MS).toBe(2_592_000_000);
  });

  it.each([
    // age, extra fields, emptied on load, compacted for the cloud
    ['fetched 29 days ago', 29, {}, false, false],
    ['fetched exactly 30 days ago', 30, {}, false, true],
    ['fetched 31 days ago', 31, {}, true, true],
    ['of unknown age', undefined, {}, false, true],
    ['edited by the operator, 400 days old', 400, { isEdited: true }, false, false],
    ['typed in by the operator', 400, { apiProvider: undefined }, false, false],
    ['from the service without a track id, so it cannot be fetched again', 31, { apiId: undefined }, false, false],
  ])('a song %s', (_, age, extra, emptied, compacted) => {
    const item = cached(age, extra as Partial<LyricsItem>);
    const [loaded] = expireCachedLyrics([item], NOW);
    expect(loaded.slides.length === 0).toBe(emptied);
    expect(toCloudItem(item, NOW) !== item).toBe(compacted);
  });

  it('expiry copies the record, empties slides and drops rawVerses', () => {
    const item = { ...cached(31), rawVerses: ['1. a'] };
    const [loaded] = expireCachedLyrics([item], NOW);
    expect(loaded).toEqual({ ...cached(31), slides: [] });
    expect(item.slides).toEqual(['onde os pés']);
  });

  it('the compact cloud form holds only the fields needed to fill it again', () => {
    expect(toCloudItem({ ...cached(30), tone: 'G', slideGroups: ['Verso'] }, NOW)).toEqual({
      id: 1, title: 'Oceanos', artist: 'Hillsong', apiProvider: 'lrclib', apiId: '42', fetchedAt: NOW - 30 * DAY,
    });
  });
});
