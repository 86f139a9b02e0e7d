import { describe, expect, it } from 'vitest';
import { commitWorkingItems, nextStamp, stampItem, stampSetlistSaved, stampSongSaved } from './stamping';
import type { Schedule } from '../model/records';
import { DEFAULT_THEME } from '../model/theme';

const NOW = Date.UTC(2026, 10, 4, 12, 0, 0);

describe('stamps never go back in time', () => {
  it.each([
    ['no earlier stamp', undefined, NOW],
    ['an older stamp', '2026-11-04T11:00:00.000Z', NOW],
    ['a stamp from a clock that runs ahead', '2026-11-04T12:05:00.000Z', Date.UTC(2026, 10, 4, 12, 5, 0, 1)],
    ['the very same instant', '2026-11-04T12:00:00.000Z', NOW + 1],
    ['a stamp that is not a time', 'Invalid Date', NOW],
  ])('%s', (_name, previous, expected) => {
    expect(nextStamp(NOW, previous)).toBe(new Date(expected).toISOString());
  });

  it('every operator change uses it', () => {
    const ahead = '2026-11-04T13:00:00.000Z';
    const later = (stamp: string | undefined) => Date.parse(stamp!) > Date.parse(ahead);
    expect(later(stampItem({ updatedAt: ahead }, NOW).updatedAt)).toBe(true);
    expect(later(stampSongSaved({ updatedAt: ahead }, NOW).updatedAt)).toBe(true);
    expect(later(stampSetlistSaved({ name: 'x', songs: [], updatedAt: ahead }, NOW).updatedAt)).toBe(true);
    const schedule: Schedule = { id: 's', name: 'n', date: '2026-11-04', songs: [], theme: { ...DEFAULT_THEME }, createdAt: ahead, updatedAt: ahead };
    expect(later(commitWorkingItems(schedule, [], NOW).updatedAt)).toBe(true);
  });
});
