import { describe, expect, it } from 'vitest';
import type { ScheduleItem, Song } from '../../model/records';
import { planAddSongs, type AddRequest } from './addSongs';
import { resolveSetlistEntry, songFromSearchRecord } from './songRecords';

const NOW = 1_800_000_000_000;
const noRandom = () => 0;

const library: Song[] = [
  { id: 10, title: 'Santo', artist: 'Coral', slides: ['Santo'] },
  { id: 11, title: 'Rocha', artist: 'Ana', slides: [], apiProvider: 'lrclib', apiId: '77' },
];
const items: ScheduleItem[] = [{ id: 500, title: 'Aberta', artist: 'X', slides: ['a'] } as ScheduleItem];

describe('add-song decisions', () => {
  it.each([
    { name: 'same id', song: { id: 10, title: 'Outro', artist: 'Outra' }, found: 10 },
    { name: 'same apiId', song: { title: 'x', artist: 'y', apiProvider: 'lrclib', apiId: '77' }, found: 11 },
    { name: 'same title and artist, any case', song: { title: 'SANTO', artist: 'coral' }, found: 10 },
    { name: 'title matches but no artist', song: { title: 'Santo', artist: '' }, found: null },
    { name: 'another apiId', song: { title: 'Nova', artist: 'Coral', apiProvider: 'lrclib', apiId: '78' }, found: null },
  ])('$name → found $found', ({ song, found }) => {
    const plan = planAddSongs({ songs: library, items, scheduleOpen: true }, [{ song }], NOW, noRandom);
    const added = plan.items.at(-1)!;
    expect(plan.newSongs.map((entry) => entry.id)).toEqual(found === null ? [added.id] : []);
    expect(plan.used[0].id).toBe(found ?? added.id);
    if (found !== null) expect(added).toMatchObject({ title: library.find((entry) => entry.id === found)!.title });
    expect(plan.selectId).toBe(added.id);
    expect(plan.items.slice(0, -1)).toEqual(items);
  });

  it('a song typed in "Manual" is always new, even with a library title and artist', () => {
    const plan = planAddSongs({ songs: library, items, scheduleOpen: true }, [{ song: { title: 'Santo', artist: 'Coral', slides: ['Santo\nCoral', 'meu'] }, typed: true }], NOW, noRandom);
    expect(plan.newSongs).toHaveLength(1);
    expect(plan.items.at(-1)?.slides).toEqual(['Santo\nCoral', 'meu']);
  });

  it('fetches lyrics for service songs without slides: the library only for new songs', () => {
    const requests: AddRequest[] = [
      { song: { title: 'Rocha', artist: 'Ana', apiProvider: 'lrclib', apiId: '77' } },
      { song: { title: 'Nova', artist: 'B', apiProvider: 'lrclib', apiId: '90', slides: [] } },
      { song: { title: 'Com letra', artist: 'C', apiProvider: 'lrclib', apiId: '91', slides: ['x'] } },
    ];
    const plan = planAddSongs({ songs: library, items, scheduleOpen: true }, requests, NOW, noRandom);
    const [copy, fresh] = plan.items.slice(1);
    expect(plan.fetches).toEqual([
      { itemId: copy.id, apiId: '77', updateLibrary: false },
      { itemId: fresh.id, apiId: '90', updateLibrary: true },
    ]);
    expect(copy.id).not.toBe(11);
  });

  it('several new songs take consecutive ids; the first added is selected; ids stay unique', () => {
    const requests: AddRequest[] = [{ song: { title: 'Um', artist: 'A' } }, { song: { id: 10, title: 'Santo', artist: 'Coral' } }, { song: { title: 'Dois', artist: 'A' } }];
    const plan = planAddSongs({ songs: library, items, scheduleOpen: true }, requests, NOW, noRandom);
    const [first, second] = plan.newSongs.map((song) => song.id);
    expect(second).toBe(first + 1);
    expect(plan.selectId).toBe(first);
    expect(new Set(plan.items.map((item) => String(item.id))).size).toBe(plan.items.length);
    expect(plan.newSongs.every((song) => song.updatedAt === new Date(NOW).toISOString())).toBe(true);
  });

  it('with no schedule open, songs go to the library only', () => {
    const plan = planAddSongs({ songs: library, items: [], scheduleOpen: false }, [{ song: { title: 'Nova', artist: 'B', apiProvider: 'lrclib', apiId: '90' } }, { song: library[1] }], NOW, noRandom);
    expect([plan.items, plan.selectId]).toEqual([[], null]);
    expect(plan.newSongs.map((song) => song.title)).toEqual(['Nova']);
    expect(plan.fetches).toEqual([{ itemId: plan.newSongs[0].id, apiId: '90', updateLibrary: true }]);
  });
});

describe('songs from the dialog', () => {
  it('a search result: fields, title slide, lyrics cut at the lines given', () => {
    const song = songFromSearchRecord({ id: 5, trackName: 'Rocha', artistName: 'Ana', albumName: null, duration: 180, plainLyrics: '1\n2\n3\n\n4' }, 2, NOW);
    expect(song).toEqual({
      title: 'Rocha', artist: 'Ana', apiProvider: 'lrclib', apiId: '5', fetchedAt: NOW, composer: 'Ana', year: 'Não informado', duration: 180,
      slides: ['Rocha\nAna', '1\n2', '3', '4'],
    });
  });

  it('a setlist entry: the library song by apiId or name, else a stub to fetch', () => {
    expect(resolveSetlistEntry({ id: 1, title: 'x', artist: 'y', apiId: '77' }, library)).toBe(library[1]);
    expect(resolveSetlistEntry({ id: 1, title: 'santo', artist: 'CORAL' }, library)).toBe(library[0]);
    expect(resolveSetlistEntry({ id: 3, title: 'Nova', artist: 'B', apiProvider: 'lrclib' }, library)).toEqual({ title: 'Nova', artist: 'B', slides: [], apiProvider: 'lrclib', apiId: '3' });
    // A song typed by hand: its item id names no track of the service, so nothing is fetched for it.
    expect(resolveSetlistEntry({ id: 1_765_000_000_000, title: 'Digitada', artist: 'B' }, library)).toEqual({ title: 'Digitada', artist: 'B', slides: [], apiProvider: 'lrclib' });
  });
});
