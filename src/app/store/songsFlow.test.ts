// The songs slice in the real store: the add-song flow writes the schedule, the library and the
// selection, and lyrics fetched in the background land only where they are still wanted.
import { describe, expect, it, vi } from 'vitest';
import { createControlStore } from './createControlStore';
import type { Schedule, ScheduleItem, Song } from '../../model/records';
import { defaultTheme } from '../../model/theme';
import { quietProjectionPorts } from '../../test/quietProjectionPorts';
import type { LyricsRecord } from '../../data/lyrics/lyricsRecord';

const NOW = 1_800_000_000_000;
const expired = (id: number, apiId: string): ScheduleItem => ({ id, title: `t${id}`, artist: 'a', slides: [], apiProvider: 'lrclib', apiId, fetchedAt: 1 }) as ScheduleItem;
const schedule = (songs: ScheduleItem[], id = 's1'): Schedule => ({
  id, name: 'Culto', date: '2026-12-13', songs, theme: defaultTheme(), createdAt: '2026-12-01T00:00:00.000Z', updatedAt: '2026-12-01T00:00:00.000Z',
});

function setUp(schedules: Schedule[], songs: Song[] = []) {
  const answers = new Map<string, (record: LyricsRecord) => void>();
  const get = vi.fn((apiId: string) => new Promise<LyricsRecord>((resolve) => answers.set(apiId, resolve)));
  const store = createControlStore({
    startup: { checkSession: () => new Promise<never>(() => {}), closeSplash: null },
    titleBar: { readChangelogSeen: () => null, writeChangelogSeen: () => {} },
    projection: quietProjectionPorts(),
    songs: { client: { search: vi.fn(), get } },
    now: () => NOW,
  });
  store.setState((shape) => ({ state: { ...shape.state, library: { ...shape.state.library, schedules, songs } } }));
  const state = () => store.getState().state;
  const answer = async (apiId: string, plainLyrics: string) => {
    answers.get(apiId)?.({ plainLyrics });
    await vi.waitFor(() => expect(get).toHaveBeenCalled());
    await new Promise((resolve) => setTimeout(resolve, 0));
  };
  return { state, actions: store.getState().actions, get, answer };
}

describe('add-song flow in the store', () => {
  it('a library song from the service without slides: schedule copy selected, lyrics fetched into it only', async () => {
    const known: Song = { id: 11, title: 'Rocha', artist: 'Ana', slides: [], apiProvider: 'lrclib', apiId: '77' };
    const { state, actions, get, answer } = setUp([schedule([])], [known]);
    actions.live.openSchedule('s1');
    actions.songs.openAddSong();
    actions.songs.addSong({ title: 'ROCHA', artist: 'ana' });

    const [copy] = state().library.workingItems;
    expect(copy).toMatchObject({ title: 'Rocha', slides: [] });
    expect(String(copy.id)).not.toBe('11');
    expect([state().library.selectedItemId, state().live.live.selectedSlide, state().songs.addSongId]).toEqual([copy.id, 0, null]);
    expect(get).toHaveBeenCalledWith('77');

    await answer('77', 'Linha 1\nLinha 2\n\nLinha 3');
    expect(state().library.workingItems[0]).toMatchObject({ slides: ['Linha 1\nLinha 2', 'Linha 3'], fetchedAt: NOW });
    expect(state().library.songs[0].slides).toEqual(['Linha 1\nLinha 2', 'Linha 3']); // same track, still empty
  });

  it('an answer arriving after the operator typed lyrics changes nothing', async () => {
    const { state, actions, answer } = setUp([schedule([])]);
    actions.live.openSchedule('s1');
    actions.songs.addSong({ title: 'Nova', artist: 'B', apiProvider: 'lrclib', apiId: '90' });
    const [item] = state().library.workingItems;
    actions.library.changeItems([{ ...item, slides: ['digitada'], isEdited: true } as ScheduleItem]);
    await answer('90', 'do serviço');
    expect(state().library.workingItems[0].slides).toEqual(['digitada']);
  });

  it('opening a schedule fills its items, one request per track; the expired refresh asks once per selection', async () => {
    const { state, actions, get, answer } = setUp([schedule([expired(1, '10'), expired(2, '20')])]);
    actions.live.openSchedule('s1');
    expect(get.mock.calls.map(([apiId]) => apiId).sort()).toEqual(['10', '20']);

    await answer('10', '');
    actions.live.selectItem(1); // same selection, still empty: not asked again
    actions.library.changeItems([...state().library.workingItems]);
    expect(get).toHaveBeenCalledTimes(2);

    actions.live.selectItem(2);
    actions.live.selectItem(1);
    expect(get).toHaveBeenCalledTimes(3);
    await answer('10', 'Voltou');
    expect(state().library.workingItems[0].slides).toEqual(['Voltou']);
  });

  it('lyrics of a schedule that was left before they came never land in the one opened since, even under the same item id', async () => {
    const { state, actions, answer } = setUp([schedule([expired(1, '10')], 'A'), schedule([expired(1, '30'), { id: 2, title: 'Aviso', artist: '', slides: ['Avisos'] }], 'B')]);
    actions.live.openSchedule('A');
    actions.live.openSchedule('B');
    await answer('10', 'Letra de A');
    expect(state().library.workingItems.map((item) => item.slides)).toEqual([[], ['Avisos']]);

    await answer('30', 'Letra de B');
    expect(state().library.workingItems.map((item) => item.slides)).toEqual([['Letra de B'], ['Avisos']]);
  });
});
