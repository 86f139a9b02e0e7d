// The live slice in the real store: selection and air written where each lives, the projection
// controller fed on every change of the air and on nothing else.
import { describe, expect, it, vi } from 'vitest';
import { createControlStore } from './createControlStore';
import type { Schedule, ScheduleItem, Song } from '../../model/records';
import { defaultTheme, type Theme } from '../../model/theme';
import { applySavedThemeToSchedule, applyToSelection, selectionTheme } from '../../render/themeOperations';
import { quietProjectionPorts } from '../../test/quietProjectionPorts';
import type { ProjectorMessage } from '../../live/projection/projectorChannel';

const song = (id: number, slides: string[], extra: Partial<ScheduleItem> = {}): ScheduleItem => ({ id, title: `Canção ${id}`, artist: 'Coral', slides, ...extra } as ScheduleItem);
const schedule = (id: string, songs: ScheduleItem[], theme: Theme = defaultTheme()): Schedule => ({
  id, name: `Culto ${id}`, date: '2026-12-13', songs, theme, createdAt: '2026-12-01T00:00:00.000Z', updatedAt: '2026-12-01T00:00:00.000Z',
});

const A = song(1, ['Um\nDois\nTrês\nQuatro\nCinco', 'Seis']);
const B = song(2, ['Outra']);
const S = song(3, ['Só']);
const librarySong: Song = { ...(A as Song), slides: ['Da biblioteca'] };

function setUp(schedules: Schedule[], songs: Song[] = []) {
  const posts: ProjectorMessage[] = [];
  const projection = { ...quietProjectionPorts(), channel: { post: (m: ProjectorMessage) => void posts.push(m), subscribe: () => () => {}, close: () => {} } };
  const store = createControlStore({
    startup: { checkSession: () => new Promise<never>(() => {}), closeSplash: null },
    titleBar: { readChangelogSeen: () => null, writeChangelogSeen: () => {} },
    projection,
  });
  store.setState((shape) => ({ state: { ...shape.state, library: { ...shape.state.library, schedules, songs } } }));
  const get = () => store.getState().state;
  return { store, posts, get, live: store.getState().actions.live, library: store.getState().actions.library };
}

describe('live slice', () => {
  it('looking ahead leaves the outputs alone; a slide click puts it on the air', () => {
    const { store, get, live } = setUp([schedule('s1', [A, B])]);
    live.openSchedule('s1');
    expect([get().library.selectedItemId, get().live.live.selectedSlide, get().projection.item]).toEqual([1, 0, null]);

    live.selectSlide(1);
    expect(get().projection.item?.slides).toEqual(['Um\nDois\nTrês\nQuatro', 'Cinco', 'Seis']);
    expect(get().projection.slideIndex).toBe(1);
    expect(get().live.derived.inSync).toBe(true);

    const setProjection = vi.spyOn(store.getState().actions.projection, 'setProjection');
    live.selectItem(2);
    expect(get().projection.item?.title).toBe('Canção 1');
    expect(get().live.derived.selectedDisplay?.id).toBe(2);
    expect(get().live.derived.inSync).toBe(false);

    live.nextSlide(); // on B's only slide: nothing at all
    expect(setProjection).not.toHaveBeenCalled();
    live.syncProjection();
    expect([get().projection.item?.title, get().projection.slideIndex]).toEqual(['Canção 2', 0]);
    expect(setProjection).toHaveBeenCalledOnce();
  });

  it('the air follows edits of the projected item and theme changes, with the item\'s own theme on top', () => {
    const { get, live, library } = setUp([schedule('s1', [A, S])]);
    live.openSchedule('s1');
    live.goToSlide(3, 0);
    live.updateItem({ ...S, slides: ['Editado'], theme: { textColor: '#FF0000' } } as ScheduleItem);
    expect(get().projection.item?.slides).toEqual(['Editado']);
    expect(get().projection.theme.textColor).toBe('#FF0000');

    library.setTheme({ ...defaultTheme(), fontSize: 80 });
    expect([get().projection.theme.fontSize, get().projection.theme.textColor]).toEqual([80, '#FF0000']);
  });

  it.each([
    ['in the new schedule', [B, A], [], 'Um\nDois\nTrês\nQuatro'],
    ['only in the library', [B], [librarySong], 'Da biblioteca'],
    ['nowhere', [B], [], null],
  ])('opening another schedule keeps the air while its id is found %s', (_, items, songs, content) => {
    const { get, live } = setUp([schedule('s1', [A]), schedule('s2', items)], songs);
    live.openSchedule('s1');
    live.selectSlide(0);
    live.openSchedule('s2');
    expect([get().library.selectedItemId, get().live.live.selectedSlide]).toEqual([2, 0]);
    expect(get().projection.item?.slides?.[0] ?? null).toBe(content);
  });

  it('closing the schedule leaves the outputs as they are', () => {
    const { get, posts, live } = setUp([schedule('s1', [A])]);
    live.openSchedule('s1');
    live.selectSlide(1);
    const sent = posts.length;
    live.closeSchedule();
    expect([get().library.openScheduleId, get().library.workingItems, posts.length]).toEqual([null, [], sent]);
    expect(get().projection.item?.title).toBe('Canção 1');
  });

  it('a new selected item resets the background video; the same item does not', () => {
    const { get, store, live } = setUp([schedule('s1', [A, B])]);
    live.openSchedule('s1');
    const video = () => get().projection.bgVideo.muted;
    store.getState().actions.projection.setVideoMuted(false);
    live.selectItem(1);
    expect(video()).toBe(false);
    live.selectItem(2);
    expect(video()).toBe(true);
  });

  it('deleting the projected item darkens the air; a selection moved elsewhere starts at slide 0', () => {
    const { get, live, library } = setUp([schedule('s1', [A, B, S])]);
    live.openSchedule('s1');
    live.selectSlide(2);
    live.deleteItem(1);
    expect([get().library.selectedItemId, get().projection.item]).toEqual([2, null]);

    live.goToSlide(3, 0);
    live.selectItem(2);
    live.selectSlide(0);
    library.selectItem(3); // another party moves the selection
    expect([get().live.live.selectedSlide, get().live.derived.selectedDisplay?.id]).toEqual([0, 3]);
  });

  it('reordering songs writes the new order to the open schedule', () => {
    const bible = { ...song(9, ['16. Porque']), type: 'bible', rawVerses: ['16. Porque'] } as ScheduleItem;
    const { get, live } = setUp([schedule('s1', [A, bible, B])]);
    live.openSchedule('s1');
    live.reorderSongs(2, 1);
    expect(get().library.workingItems.map((item) => item.id)).toEqual([2, 9, 1]);
    expect(get().library.schedules[0].songs.map((item) => item.id)).toEqual([2, 9, 1]);
  });

  it('duplicating a song saves the copy to the library and appends it to the open schedule', () => {
    const { get, live } = setUp([schedule('s1', [A, B])]);
    live.openSchedule('s1');
    live.duplicateSong(1);
    const [copy] = get().library.songs;
    expect(copy.title).toBe('Canção 1 (Cópia)');
    expect(get().library.schedules[0].songs.map((item) => String(item.id))).toEqual(['1', '2', String(copy.id)]);
    expect(get().library.selectedItemId).toBe(1);
  });

  it('a theme change reaches the records it names and the preview follows at once', () => {
    const { get, live, library } = setUp([schedule('s1', [A, S])], [librarySong]);
    live.openSchedule('s1');
    live.selectItem(3);
    const scope = () => ({
      workingTheme: get().library.theme, schedule: get().library.schedules[0], items: get().library.workingItems,
      selectedId: get().library.selectedItemId, librarySongs: get().library.songs,
    });
    library.applyThemeChange(applyToSelection(scope(), { ...selectionTheme(scope()), aspectRatio: '4:3' }, Date.now()));
    expect(get().live.derived.previewTheme.aspectRatio).toBe('4:3');
    expect(get().library.schedules[0].songs[1].theme?.aspectRatio).toBe('4:3');
    expect(get().library.workingItems).toBe(get().library.schedules[0].songs);
    expect(get().library.theme.aspectRatio).toBe('16:9');

    live.selectItem(1);
    library.applyThemeChange(applySavedThemeToSchedule(scope(), { ...defaultTheme(), textColor: '#fef08a' }, Date.now()));
    expect(get().library.songs[0].theme).toBeUndefined();
    live.selectSlide(0);
    expect([get().projection.theme.textColor, get().library.schedules[0].theme.textColor]).toEqual(['#fef08a', '#fef08a']);
  });
});
