import { describe, expect, it } from 'vitest';
import type { ScheduleItem, SetlistEntry } from '../../model/records';
import { draftFromSchedule, entryFromSearch, movedEntry, setlistToSave, withEntry } from './setlistDraft';

const NOW = Date.UTC(2026, 2, 14, 18);
const entries: SetlistEntry[] = [
  { id: 1, title: 'A', artist: 'x' },
  { id: 2, title: 'B', artist: 'y' },
  { id: 3, title: 'C', artist: 'z' },
];

describe('the setlist editor', () => {
  it('takes a search result once, with its id as text for the service', () => {
    const entry = entryFromSearch({ id: 900, trackName: 'Oceanos', artistName: 'Hillsong', plainLyrics: null })!;
    expect(entry).toEqual({ id: 900, title: 'Oceanos', artist: 'Hillsong', apiId: '900', apiProvider: 'lrclib' });
    expect(withEntry([entry], { ...entry })).toEqual([entry]);
    expect(entryFromSearch({ trackName: 'Sem id' })).toBeNull();
  });

  it('makes the schedule\'s songs, not its passages or media, into entries marked as from the schedule', () => {
    const items: ScheduleItem[] = [
      { id: 7, title: 'Oceanos', artist: 'Hillsong', slides: ['l'], apiProvider: 'lrclib', apiId: '900', fetchedAt: 1 },
      { id: 8, title: 'João 3', artist: 'NVI', type: 'bible', rawVerses: [], slides: [], bookName: 'João', bookAbbrev: 'jo', chapter: 3, version: 'nvi', provider: 'api' },
      { id: 9, title: 'Aviso', artist: '', type: 'media', slides: [{ type: 'image', url: 'u', name: 'n', fullPath: 'f', ext: 'png' }] },
      { id: 10, title: 'Digitada', artist: '', slides: ['d'], isEdited: true },
    ];
    expect(draftFromSchedule('Culto', items, 'novo')).toEqual({
      id: 'novo',
      name: 'Culto - Setlist',
      songs: [
        { id: 7, title: 'Oceanos', artist: 'Hillsong', apiProvider: 'lrclib', apiId: '900', isEdited: false },
        { id: 10, title: 'Digitada', artist: '', isEdited: true },
      ],
    });
  });

  it.each([
    ['a blank name saves nothing', { name: '  ', songs: entries }, null],
    ['a new one gets an id and is created now', { name: 'Nova', songs: entries }, { id: 'uuid', createdAt: '2026-03-14T18:00:00.000Z' }],
    ['an edited one keeps its id and creation', { id: 'old', name: 'Velha', songs: [], createdAt: '2026-01-01T00:00:00.000Z' }, { id: 'old', createdAt: '2026-01-01T00:00:00.000Z' }],
  ])('%s', (_case, draft, expected) => {
    const saved = setlistToSave(draft, () => 'uuid', NOW);
    if (expected === null) expect(saved).toBeNull();
    else expect(saved).toEqual({ ...expected, name: draft.name, songs: draft.songs, updatedAt: '2026-03-14T18:00:00.000Z' });
  });

  it.each([
    ['down to the last place', '1', '3', [2, 3, 1]],
    ['up to the first place', '3', '1', [3, 1, 2]],
    ['an unknown id changes nothing', '9', '1', [1, 2, 3]],
  ])('moves an entry %s', (_case, moved, target, order) => {
    expect(movedEntry(entries, moved, target).map((entry) => entry.id)).toEqual(order);
  });
});
