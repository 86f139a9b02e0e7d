// Slide edits in the real store: written through the live control's update item, the edited
// slide put on the air, and undo and redo bringing back exactly what the operator saw.
import { act, renderHook } from '@testing-library/react';
import { createElement, type ReactNode } from 'react';
import { describe, expect, it, vi } from 'vitest';
import { StoreProvider } from '../../lib/store/StoreProvider';
import { createControlStore } from './createControlStore';
import type { BibleItem, LyricsItem, MediaItem, Schedule, ScheduleItem } from '../../model/records';
import { defaultTheme } from '../../model/theme';
import { nextGroupStart } from '../../live/groupLabels';
import { editsOffered } from '../../live/slideEdits/editsOffered';
import { useSlideEdits } from '../../live/slideEdits/useSlideEdits';
import { HISTORY_LIMIT } from '../../live/slideEdits/snapshots';
import { quietProjectionPorts } from '../../test/quietProjectionPorts';

const song = (id: number, slides: string[], slideGroups?: (string | null)[]): LyricsItem => ({
  id, title: `Canção ${id}`, artist: 'Coral', slides, manualSlides: true, ...(slideGroups ? { slideGroups } : {}),
});
const bible = (id: number, verses: string[]): BibleItem => ({
  id, title: 'João 3', artist: 'Bíblia Sagrada', type: 'bible', rawVerses: verses, slides: verses,
  bookName: 'João', bookAbbrev: 'jo', chapter: 3, version: 'nvi', provider: 'abibliadigital',
});

// Verso 1 over six slides; two adjacent occurrences of Refrão; a passage of three verses.
const VERSO = song(1, ['a', 'b', 'c', 'd', 'e', 'f'], ['Verso 1', null, null, null, null, null]);
const REFRAOS = song(2, ['r1', 'r2', 'r3', 'r4'], ['Refrão', null, 'Refrão', null]);
const JOAO = bible(3, ['16. Porque Deus', '17. Porque Deus enviou', '18. Quem nele crê']);

function setUp(items: ScheduleItem[] = [VERSO, REFRAOS, JOAO]) {
  const store = createControlStore({
    startup: { checkSession: () => new Promise<never>(() => {}), closeSplash: null },
    titleBar: { readChangelogSeen: () => null, writeChangelogSeen: () => {} },
    projection: quietProjectionPorts(),
  });
  const schedule: Schedule = {
    id: 's1', name: 'Culto', date: '2026-12-13', songs: items, theme: defaultTheme(),
    createdAt: '2026-12-01T00:00:00.000Z', updatedAt: '2026-12-01T00:00:00.000Z',
  };
  store.setState((shape) => ({ state: { ...shape.state, library: { ...shape.state.library, schedules: [schedule] } } }));
  const { live, slideEdits } = store.getState().actions;
  live.openSchedule('s1');
  const get = () => store.getState().state;
  const shown = () => get().live.derived.selectedDisplay;
  const stored = () => get().library.workingItems.find((item) => item.id === get().library.selectedItemId);
  const air = () => [get().projection.item?.slides?.[get().projection.slideIndex], get().projection.slideIndex];
  const history = () => [get().slideEdits.undo.length, get().slideEdits.redo.length];
  // What undo and redo must reproduce: the stored division, not the time stamp.
  const division = () => {
    const { slides, slideGroups, rawVerses } = stored() as LyricsItem;
    return { slides, slideGroups, rawVerses };
  };
  return { store, get, live, edits: slideEdits, shown, stored, air, history, division };
}

describe('slide edits in the store', () => {
  it('grouping slides 3 and 4 of a Verso 1 as "Refrão" makes Verso 1 start again at 5', () => {
    const { live, edits, shown, air, stored } = setUp();
    live.selectSlide(2);
    edits.groupSlides([3, 4], 'Refrão');
    const groups = shown()?.displayGroups ?? [];
    expect(groups.map((group) => group?.label)).toEqual(['Verso 1', 'Verso 1', 'Verso 1', 'Refrão', 'Refrão', 'Verso 1']);
    expect(nextGroupStart(groups, 'Verso 1', 0)).toBe(5);
    expect(nextGroupStart(groups, 'Refrão', 0)).toBe(3);
    expect(air()).toEqual(['c', 2]);
    expect(stored()).toMatchObject({ manualSlides: true, slideGroups: ['Verso 1', null, null, 'Refrão', null, 'Verso 1'] });
  });

  it('an inserted blank slide goes on the air in the section of the slide before it, and to the cloud', () => {
    const { store, live, edits, shown, air } = setUp();
    const cloud = vi.spyOn(store.getState().actions.library, 'saveItemToCloud');
    live.selectItem(2);
    edits.insertSlide(3);
    expect(cloud).toHaveBeenCalledExactlyOnceWith(2);
    expect(air()).toEqual([' ', 3]);
    expect(shown()?.slides).toEqual(['r1', 'r2', 'r3', ' ', 'r4']);
    expect(shown()?.displayGroups?.map((group) => group && [group.label, group.isStart])).toEqual([
      ['Refrão', true], ['Refrão', false], ['Refrão', true], ['Refrão', false], ['Refrão', false],
    ]);
  });

  it('deleting the only slide leaves a blank slide on the air', () => {
    const { edits, air, shown } = setUp([song(7, ['Só'])]);
    edits.deleteSlide(0);
    expect(air()).toEqual([' ', 0]);
    expect(shown()?.slides).toEqual([' ']);
  });

  it('undo and redo bring back each division exactly, adjacent occurrences included', () => {
    const { live, edits, division, shown, get } = setUp();
    live.selectItem(2);
    live.selectSlide(1);
    const before = division();
    edits.insertSlide(2);
    const inserted = division();
    edits.undo();
    expect(division()).toEqual({ ...before, slideGroups: ['Refrão', null, 'Refrão', null] });
    expect(get().live.live.selectedSlide).toBe(1);
    edits.redo();
    expect(division()).toEqual(inserted);
    expect(shown()?.displayGroups?.filter((group) => group?.isStart)).toHaveLength(2);
    expect(get().live.live.selectedSlide).toBe(2);
  });

  it('undo selects the snapshot\'s slide, clamped to the last one', () => {
    const { live, edits, get } = setUp();
    live.goToSlide(1, 9); // the phone's go-to is not clamped
    edits.groupSlides([0], 'Ponte');
    edits.undo();
    expect(get().live.live.selectedSlide).toBe(5);
  });

  it(`keeps ${HISTORY_LIMIT} steps back, and an edit after undoing empties redo`, () => {
    const { edits, shown, history } = setUp();
    for (let edit = 0; edit <= HISTORY_LIMIT; edit += 1) edits.insertSlide(0);
    expect(history()).toEqual([HISTORY_LIMIT, 0]);
    for (let undo = 0; undo < HISTORY_LIMIT + 5; undo += 1) edits.undo();
    expect(history()).toEqual([0, HISTORY_LIMIT]);
    expect(shown()?.slides).toHaveLength(7);

    edits.redo();
    expect(history()).toEqual([1, HISTORY_LIMIT - 1]);
    edits.duplicateSlide(0);
    expect(history()).toEqual([2, 0]);
  });

  it('another selected item starts with an empty history', () => {
    const { live, edits, history } = setUp();
    edits.insertSlide(0);
    edits.undo();
    expect(history()).toEqual([0, 1]);
    live.selectItem(2);
    expect(history()).toEqual([0, 0]);
    live.selectItem(1);
    edits.redo();
    expect(history()).toEqual([0, 0]);
  });

  it('a Bible item shows its verses: edits, undo and redo rewrite them', () => {
    const { live, edits, shown, air, stored } = setUp();
    live.selectItem(3);
    edits.deleteSlide(1);
    expect(shown()?.slides).toEqual(['16. Porque Deus', '18. Quem nele crê']);
    expect(air()).toEqual(['18. Quem nele crê', 1]);
    expect(stored()).toMatchObject({ rawVerses: ['16. Porque Deus', '18. Quem nele crê'], slides: ['16. Porque Deus', '18. Quem nele crê'] });

    edits.undo();
    expect(shown()?.slides).toEqual(JOAO.rawVerses);
    edits.redo();
    edits.duplicateSlide(0);
    expect(shown()?.slides).toEqual(['16. Porque Deus', '16. Porque Deus', '18. Quem nele crê']);

    // Verse slides cannot show a blank slide or a section: neither edit happens.
    const verses = stored();
    edits.insertSlide(0);
    edits.groupSlides([0], 'Refrão');
    expect(stored()).toBe(verses);
  });
});

describe('the centre panel\'s view', () => {
  it('reads whether undo and redo have anything to bring back', () => {
    const { store, edits } = setUp();
    const wrapper = ({ children }: { children: ReactNode }) => createElement(StoreProvider, { store, children });
    const { result } = renderHook(() => useSlideEdits((view) => view), { wrapper });
    expect(result.current).toEqual({ canUndo: false, canRedo: false });
    act(() => edits.insertSlide(0));
    act(() => edits.undo());
    expect(result.current).toEqual({ canUndo: false, canRedo: true });
  });
});

describe('edits offered', () => {
  const media: MediaItem = { id: 4, title: 'Fundo', artist: 'Mídia Local', type: 'media', slides: [{ type: 'image', url: 'u', name: 'fundo.png' }] };
  it.each([
    ['a song', VERSO, { insert: true, duplicate: true, delete: true, group: true }],
    ['a song without slides', song(8, []), { insert: true, duplicate: false, delete: false, group: false }],
    ['a passage', JOAO, { insert: false, duplicate: true, delete: true, group: false }],
    ['a passage of one verse', bible(9, ['1. No princípio']), { insert: false, duplicate: true, delete: false, group: false }],
    ['one media file', media, { insert: false, duplicate: true, delete: false, group: false }],
    ['no item', null, { insert: false, duplicate: false, delete: false, group: false }],
  ])('for %s', (_, item, offered) => {
    expect(editsOffered(item)).toEqual(offered);
  });
});
