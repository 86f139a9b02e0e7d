import { describe, expect, it } from 'vitest';
import type { LyricsItem, MediaItem, ScheduleItem, Song } from '../../model/records';
import { defaultTheme } from '../../model/theme';
import {
  changeTab, deleteItem, goToSlide, moveWithinItem, projectMediaFile, reorderSongs, selectItem, selectSlide, step, syncProjection, updateItem,
} from './liveOperations';
import { initialLive, type LiveState, type LiveWorld } from './liveWorld';

const song = (id: number, slides: string[]): LyricsItem => ({ id, title: `Canção ${id}`, artist: 'Coral', slides });
const bible = (id: number, verses: string[]): ScheduleItem => ({
  id, title: 'João 3', artist: '', type: 'bible', rawVerses: verses, slides: verses, bookName: 'João', bookAbbrev: 'jo', chapter: 3, version: 'nvi', provider: 'abibliadigital',
});
const media = (id: number, url: string, fullPath?: string): MediaItem => ({
  id, title: 'Fundo', artist: 'Mídia Local', type: 'media', slides: [{ type: 'image', url, name: 'fundo.png', fullPath, ext: 'png' }],
});

// A: 3 slides; Bible B: 2 verses; C: 1 slide; media D.
const A = song(1, ['Um', 'Dois', 'Três']);
const B = bible(2, ['16. Porque Deus', '17. Porque Deus enviou']);
const C = song(3, ['Só']);
const D = media(4, 'http://127.0.0.1/m/fundo.png', '/home/ana/Documentos/HinovaPro/midia/imagens/fundo.png');
const libraryOnly: Song = { id: 9, title: 'Da biblioteca', artist: 'Coral', slides: ['L'] };

function world(live: Partial<LiveState> = {}, selectedItemId: LiveWorld['selectedItemId'] = 1, items: ScheduleItem[] = [A, B, C, D]): LiveWorld {
  return { items, songs: [libraryOnly], theme: defaultTheme(), selectedItemId, live: { ...initialLive(), ...live } };
}
const air = (w: LiveWorld) => [w.live.projectedItemId, w.live.projectedSlide];
const look = (w: LiveWorld) => [w.selectedItemId, w.live.selectedSlide];

describe('selection apart from projection', () => {
  it('selecting an item keeps the air; a slide click puts the selection on the air', () => {
    const onAir = world({ projectedItemId: 1, projectedSlide: 2, selectedSlide: 2, browsingMedia: true });
    const looked = selectItem(onAir, 3);
    expect([look(looked), air(looked), looked.live.browsingMedia]).toEqual([[3, 0], [1, 2], false]);
    expect(air(selectSlide(looked, 0))).toEqual([3, 0]);
    expect(air(syncProjection(looked))).toEqual([3, 0]);
  });

  it.each([
    ['next in the middle', 1, 1, 2],
    ['next on the last slide', 1, 2, null],
    ['previous on the first slide', -1, 0, null],
    ['previous', -1, 2, 1],
  ] as const)('previous/next never leave the item: %s', (_, direction, from, to) => {
    const before = world({ selectedSlide: from, projectedItemId: 3, projectedSlide: 0 });
    const after = moveWithinItem(before, direction);
    if (to === null) expect(after).toBe(before);
    else expect([look(after), air(after)]).toEqual([[1, to], [1, to]]);
  });

  it('previous/next do nothing with no item or an unknown id selected', () => {
    for (const id of [null, 'nenhum']) {
      const before = world({}, id);
      expect(moveWithinItem(before, 1)).toBe(before);
    }
  });

  it('go to selects and projects unclamped, ids as text; an item outside the schedule is not gone to', () => {
    const went = goToSlide(world(), '2', 7);
    expect([look(went), air(went)]).toEqual([[2, 7], [2, 7]]);
    const before = world();
    expect(goToSlide(before, 9, 0)).toBe(before);
  });
});

describe('step (phone remote)', () => {
  it.each([
    ['within the item', 1, 1, 1, [1, 2]],
    ['from the last slide to the next item', 1, 1, 2, [2, 0]],
    ['back from a first slide to the previous item\'s last', -1, 3, 0, [2, 1]],
    ['back within the item', -1, 1, 2, [1, 1]],
    ['nothing projected starts at the first item', 1, null, 0, [1, 0]],
    ['an unknown projected id starts at the first item', -1, 'sumiu', 3, [1, 0]],
    ['the id matches as text', 1, '3', 0, [4, 0]],
  ] as const)('%s', (_, direction, projectedItemId, projectedSlide, expected) => {
    const after = step(world({ projectedItemId, projectedSlide }, 3), direction);
    expect(air(after)).toEqual(expected);
    expect(look(after)).toEqual(expected);
  });

  it.each([
    ['forward past the last item', 1, 4, 0],
    ['back before the first item', -1, 1, 0],
  ] as const)('does nothing %s', (_, direction, projectedItemId, projectedSlide) => {
    const before = world({ projectedItemId, projectedSlide });
    expect(step(before, direction)).toBe(before);
  });

  it('does nothing on an empty schedule and lands on slide 0 of an empty previous item', () => {
    const empty = world({}, null, []);
    expect(step(empty, 1)).toBe(empty);
    const blank = song(5, []);
    expect(air(step(world({ projectedItemId: 1, projectedSlide: 0 }, 1, [blank, A]), -1))).toEqual([5, 0]);
  });
});

describe('project media file', () => {
  const file = { type: 'image' as const, url: 'http://127.0.0.1/m/novo.png', name: 'novo.png', fullPath: '/m/novo.png', ext: 'png' };

  it.each([
    ['the same url', { ...file, url: D.slides[0].url }],
    ['the same fullPath', { ...file, fullPath: D.slides[0].fullPath }],
  ])('reuses the schedule media item with %s', (_, same) => {
    const after = projectMediaFile(world(), same, 1_000);
    expect(after.items).toHaveLength(4);
    expect([look(after), air(after)]).toEqual([[4, 0], [4, 0]]);
  });

  it('appends a "Mídia Local" item otherwise, selected and on the air', () => {
    const now = Date.UTC(2026, 11, 14, 12);
    const after = projectMediaFile(world(), { ...file, fullPath: undefined }, now, () => 0);
    const created = after.items[4];
    expect(created).toEqual({
      id: now, title: 'novo.png', artist: 'Mídia Local', type: 'media', updatedAt: '2026-12-14T12:00:00.000Z',
      slides: [{ type: 'image', url: file.url, name: 'novo.png', fullPath: undefined, ext: 'png' }],
    });
    expect([look(after), air(after)]).toEqual([[now, 0], [now, 0]]);
  });
});

describe('deleting an item', () => {
  it.each([
    ['the selected and projected item', 1, [2, 0], [null, 0]],
    ['another item', 3, [1, 2], [1, 2]],
    ['the only item', 1, [null, 0], [null, 0], [A]],
  ] as const)('%s', (_, id, expectedLook, expectedAir, items: readonly ScheduleItem[] = [A, B, C, D]) => {
    const after = deleteItem(world({ selectedSlide: 2, projectedItemId: 1, projectedSlide: 2 }, 1, [...items]), id);
    expect(after.items.map((item) => item.id)).not.toContain(id);
    expect([look(after), air(after)]).toEqual([expectedLook, expectedAir]);
  });

  it('an id not in the schedule changes nothing', () => {
    const before = world();
    expect(deleteItem(before, 9)).toBe(before);
  });
});

describe('sidebar tabs', () => {
  it.each([
    ['"biblia" with a song selected', 'biblia', 1, [2, 0]],
    ['"biblia" with a Bible item selected', 'biblia', 2, [2, 5]],
    ['"biblia" without a Bible item', 'biblia', 1, [null, 0], [A, C]],
    ['"midia" with a song selected', 'midia', 1, [4, 0]],
    ['"louvor" with media selected', 'louvor', 4, [1, 0]],
    ['"louvor" with a song selected', 'louvor', 3, [3, 5]],
    ['"louvor" with nothing selected', 'louvor', null, [null, 5]],
  ] as const)('%s', (_, tab, selected, expected, items: readonly ScheduleItem[] = [A, B, C, D]) => {
    const after = changeTab(world({ selectedSlide: 5, projectedItemId: 3, projectedSlide: 0, browsingMedia: false }, selected, [...items]), tab);
    expect([after.live.activeTab, look(after), air(after)]).toEqual([tab, expected, [3, 0]]);
    expect(after.live.browsingMedia).toBe(tab === 'midia');
  });
});

describe('schedule order and edits', () => {
  it('reordering songs keeps Bible and media items in their slots', () => {
    const E = song(5, ['E']);
    const ids = (items: ScheduleItem[]) => items.map((item) => item.id);
    expect(ids(reorderSongs([A, B, C, D, E], 5, 1))).toEqual([5, 2, 1, 4, 3]);
    expect(ids(reorderSongs([A, B, C, D, E], '1', '3'))).toEqual([3, 2, 1, 4, 5]);
    expect(ids(reorderSongs([A, B, C], 2, 1))).toEqual([1, 2, 3]);
  });

  it('update item replaces the item of the same id, stamped now; unknown ids change nothing', () => {
    const after = updateItem(world(), { ...C, slides: ['Novo'] }, Date.UTC(2026, 0, 2));
    expect(after.items[2]).toEqual({ ...C, slides: ['Novo'], updatedAt: '2026-01-02T00:00:00.000Z' });
    const before = world();
    expect(updateItem(before, song(8, []), 0)).toBe(before);
  });
});
