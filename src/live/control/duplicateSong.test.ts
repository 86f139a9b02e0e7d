import { describe, expect, it } from 'vitest';
import type { ScheduleItem, Song } from '../../model/records';
import { duplicateSong } from './duplicateSong';

const NOW = Date.UTC(2026, 2, 8, 12);
const items: ScheduleItem[] = [
  { id: 'temp-1-0-5', title: 'Santo', artist: 'Coral', slides: ['Santo, santo'], isEdited: true, tone: 'G', updatedAt: '2026-01-01T00:00:00.000Z' },
  { id: 2, title: 'João 3', artist: 'NVI', type: 'bible', rawVerses: ['16. Porque'], slides: ['16. Porque'], bookName: 'João', bookAbbrev: 'jo', chapter: 3, version: 'nvi', provider: 'api' },
];
// A library id above the clock's: the copy must not take it.
const songs: Song[] = [{ id: NOW + 500_000, title: 'Outra', artist: '', slides: [] }];

describe('duplicating a song of the schedule', () => {
  it('copies every field under a new numeric id above all others, titled " (Cópia)" and stamped now', () => {
    const copy = duplicateSong(items, songs, 'temp-1-0-5', NOW, () => 0);
    expect(copy).toEqual({ ...items[0], id: NOW + 500_001, title: 'Santo (Cópia)', updatedAt: '2026-03-08T12:00:00.000Z' });
  });

  it('copies only songs of the schedule', () => {
    expect(duplicateSong(items, songs, 2, NOW)).toBeNull();
    expect(duplicateSong(items, songs, songs[0].id, NOW)).toBeNull();
  });
});
