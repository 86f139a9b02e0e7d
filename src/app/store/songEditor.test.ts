// The lyrics editor's save in the real store: the edited song, stamped, replaces the schedule's
// item and the library song of the same id (ids compared as text), the open schedule takes the
// new list, and the centre panel shows the new slides with their sections.
import { describe, expect, it } from 'vitest';
import { createControlStore } from './createControlStore';
import type { LyricsItem, Schedule, Song } from '../../model/records';
import { defaultTheme } from '../../model/theme';
import { editedSong } from '../../live/songEditor/editedSong';
import { openingText } from '../../live/songEditor/editorText';
import { quietProjectionPorts } from '../../test/quietProjectionPorts';

const NOW = Date.parse('2026-12-14T12:00:00.000Z');
const OLD = '2026-12-01T00:00:00.000Z';
const ITEM: LyricsItem = { id: '1700000000101', title: 'Santo', artist: 'Coral', slides: ['Santo\nCoral', 'um\ndois\ntrês\nquatro\ncinco'], updatedAt: OLD };
const OTHER: LyricsItem = { id: 5, title: 'Outra', artist: 'Coral', slides: ['x'], updatedAt: OLD };
const LIBRARY: Song = { ...ITEM, id: 1_700_000_000_101 };

function setUp() {
  const store = createControlStore({
    startup: { checkSession: () => new Promise<never>(() => {}), closeSplash: null },
    titleBar: { readChangelogSeen: () => null, writeChangelogSeen: () => {} },
    projection: quietProjectionPorts(),
    now: () => NOW,
  });
  const schedule: Schedule = { id: 's1', name: 'Culto', date: '2026-12-13', songs: [OTHER, ITEM], theme: defaultTheme(), createdAt: OLD, updatedAt: OLD };
  store.setState((shape) => ({ state: { ...shape.state, library: { ...shape.state.library, schedules: [schedule], songs: [LIBRARY] } } }));
  store.getState().actions.live.openSchedule('s1');
  return { store, get: () => store.getState().state, actions: store.getState().actions };
}

describe('the lyrics editor in the store', () => {
  it('opens on the item it is given, selecting it', () => {
    const { get, actions } = setUp();
    actions.songEditor.open(1_700_000_000_101);
    expect(get().songEditor.open).toBe(true);
    expect(String(get().library.selectedItemId)).toBe('1700000000101');
  });

  it('a save replaces the item and the library song by id as text, stamps them, and the panel shows the blocks', () => {
    const { get, actions } = setUp();
    actions.songEditor.open(ITEM.id);
    const { shown } = openingText(ITEM);
    actions.songEditor.save(editedSong(ITEM, { title: 'Santo', artist: 'Coral', key: 'D', text: '[Refrão]\num\ndois\n\ntrês\n\n[Ponte]\nquatro\ncinco', lines: 1 }, shown));

    const stamp = new Date(NOW).toISOString();
    const expected = { slides: ['um\ndois', 'três', 'quatro\ncinco'], slideGroups: ['Refrão', null, 'Ponte'], isEdited: true, updatedAt: stamp, tone: 'D', manualSlides: true };
    expect(get().library.workingItems).toEqual([OTHER, expect.objectContaining(expected)]);
    expect(get().library.songs[0]).toMatchObject(expected);
    expect(get().library.schedules[0]).toMatchObject({ updatedAt: stamp, songs: get().library.workingItems });
    expect(get().songEditor.open).toBe(false);

    const display = get().live.derived.selectedDisplay;
    expect(display?.slides).toEqual(['um\ndois', 'três', 'quatro\ncinco']);
    expect(display?.displayGroups?.map((group) => group?.color)).toEqual(['#f97316', '#f97316', '#22c55e']);
  });
});
