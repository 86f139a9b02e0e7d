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
  const answers = new Map<string, { resolve: (record: LyricsRecord) => void; reject: (error: Error) => void }>();
  const get = vi.fn((apiId: string) => new Promise<LyricsRecord>((resolve, reject) => answers.set(apiId, { resolve, reject })));
  const store = createControlStore({
    startup: { checkSession: () => new Promise<never>(() => {}), closeSplash: null },
    titleBar: { readChangelogSeen: () => null, writeChangelogSeen: () => {} },
    projection: quietProjectionPorts(),
    songs: { client: { search: vi.fn(), get } },
    now: () => NOW,
  });
  store.setState((shape) => ({ state: { ...shape.state, library: { ...shape.state.library, schedules, songs } } }));
  const state = () => store.getState().state;
  const settle = async (apiId: string, outcome: LyricsRecord | Error) => {
    await vi.waitFor(() => expect(answers.has(apiId)).toBe(true));
    if (outcome instanceof Error) answers.get(apiId)!.reject(outcome);
    else answers.get(apiId)!.resolve(outcome);
    await new Promise((resolve) => setTimeout(resolve, 0));
  };
  const answer = (apiId: string, plainLyrics: string) => settle(apiId, { plainLyrics });
  const setSchedules = (list: Schedule[]) => store.setState((shape) => ({ state: { ...shape.state, library: { ...shape.state.library, schedules: list } } }));
  return { state, actions: store.getState().actions, get, answer, settle, setSchedules };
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

  it('each opening ends its autosave hold, also the open schedule opened again', async () => {
    const { actions } = setUp([schedule([{ id: 1, title: 'Santo', artist: 'Coral', slides: ['Santo'] }])]);
    const finished = vi.spyOn(actions.library, 'openingFinished');
    actions.live.openSchedule('s1');
    await vi.waitFor(() => expect(finished).toHaveBeenCalledTimes(1));
    actions.live.openSchedule('s1'); // from "Abrir Programação" while it is open
    await vi.waitFor(() => expect(finished).toHaveBeenCalledTimes(2));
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

describe('inserting a recent song into a schedule', () => {
  const recent = { id: 101, title: 'Santo', artist: 'Coral', slides: [], apiProvider: 'lrclib', apiId: '101', type: 'lyrics' };

  it('fetches the lyrics first, appends the item to the stored schedule and stamps it; a second insert is a duplicate', async () => {
    const { state, actions, settle } = setUp([schedule([{ id: 101, title: 'Aviso', artist: '', slides: ['Avisos'] }])]);
    const inserting = actions.songs.insertIntoSchedule(recent, 's1');
    await settle('101', { plainLyrics: 'Santo\nSanto\n\nDigno' });
    expect(await inserting).toEqual({ kind: 'added', title: 'Santo', scheduleName: 'Culto' });

    const [stored] = state().library.schedules;
    expect(stored.updatedAt).toBe(new Date(NOW).toISOString());
    expect(stored.songs.map((item) => item.slides)).toEqual([['Avisos'], ['Santo\nSanto', 'Digno']]);
    expect(String(stored.songs[1].id)).not.toBe('101'); // the song's id was taken by the first item

    expect(await actions.songs.insertIntoSchedule({ ...recent, apiId: null, title: 'SANTO', artist: 'coral' }, 's1')).toMatchObject({ kind: 'duplicate' });
    expect(state().library.schedules[0]).toBe(stored);
  });

  it('a failed fetch is logged and the song goes in without slides; the open schedule\'s items follow', async () => {
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    const { state, actions, settle } = setUp([schedule([])]);
    actions.live.openSchedule('s1');
    const inserting = actions.songs.insertIntoSchedule(recent, 's1');
    await settle('101', new Error('offline'));
    expect(await inserting).toMatchObject({ kind: 'added' });
    expect(error).toHaveBeenCalledWith('Erro ao carregar letras antes de inserir na programação:', expect.any(Error));
    expect(state().library.workingItems).toEqual([expect.objectContaining({ id: 101, title: 'Santo', slides: [] })]);
    expect(state().library.schedules[0].songs).toEqual(state().library.workingItems);
    error.mockRestore();
  });

  it('a schedule deleted meanwhile gets nothing', async () => {
    const { actions, settle, setSchedules } = setUp([schedule([])]);
    const inserting = actions.songs.insertIntoSchedule(recent, 's1');
    setSchedules([]);
    await settle('101', { plainLyrics: 'Letra' });
    expect(await inserting).toBeNull();
  });
});
