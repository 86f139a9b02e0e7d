// The phone's commands in the real store: the same live operations the keys call, additions
// written into the open schedule, and the state message a phone draws.
import { describe, expect, it, vi } from 'vitest';
import { createControlStore } from './createControlStore';
import type { Schedule, ScheduleItem, Song } from '../../model/records';
import { defaultTheme } from '../../model/theme';
import { quietProjectionPorts } from '../../test/quietProjectionPorts';
import { fakeRemoteTransport } from '../../test/fakeRemoteTransport';
import { remoteStateMessage, STATE_BUDGET_BYTES } from '../../live/remote/remoteStateMessage';
import { remoteInput } from './remoteInput';

const song = (id: number | string, slides: unknown[], extra: Record<string, unknown> = {}) =>
  ({ id, title: `Canção ${id}`, artist: 'Coral', slides, ...extra }) as ScheduleItem;
const schedule = (songs: ScheduleItem[]): Schedule => ({
  id: 's1', name: 'Culto de domingo', date: '2026-12-13', songs, theme: defaultTheme(), createdAt: '2026-12-01T00:00:00.000Z', updatedAt: '2026-12-01T00:00:00.000Z',
});

const A = song(1, ['Um\nDois\nTrês\nQuatro\nCinco', 'Seis']);
const B = song('5', ['Outra']);

function setUp(items: ScheduleItem[] | null, songs: Song[] = []) {
  const { transport, sent, handlers, addressFor } = fakeRemoteTransport();
  const fetchLyrics = vi.fn(async () => {});
  const store = createControlStore({
    startup: { checkSession: () => new Promise<never>(() => {}), closeSplash: null },
    titleBar: { readChangelogSeen: () => null, writeChangelogSeen: () => {} },
    projection: quietProjectionPorts(),
    remote: { transport: async () => transport, addressFor },
    now: () => Date.parse('2026-12-13T10:00:00.000Z'),
  });
  store.setState((shape) => ({ state: { ...shape.state, library: { ...shape.state.library, schedules: items ? [schedule(items)] : [], songs } } }));
  vi.spyOn(store.getState().actions.songs, 'fetchLyricsForItem').mockImplementation(fetchLyrics);
  const { actions } = store.getState();
  if (items) actions.live.openSchedule('s1');
  const get = () => store.getState().state;
  const send = async (payload: unknown) => {
    if (!handlers()) await actions.remote.start();
    handlers()!.broadcast('cmd', payload);
  };
  const air = () => [get().live.live.projectedItemId, get().live.live.projectedSlide];
  return { store, get, send, air, sent, fetchLyrics, actions };
}

describe('phone commands', () => {
  it('steps across item ends, stays at the ends of the running order, and goes to an id given as a number', async () => {
    const { send, air } = setUp([A, B]);
    await send({ type: 'step', dir: 1 });
    expect(air()).toEqual([1, 0]);
    for (let i = 0; i < 3; i += 1) await send({ type: 'step', dir: 1 });
    expect(air()).toEqual(['5', 0]);
    await send({ type: 'step', dir: 1 });
    expect(air()).toEqual(['5', 0]);
    await send({ type: 'step', dir: -1 });
    expect(air()).toEqual([1, 2]);
    await send({ type: 'goto', songId: 5, slideIndex: 0 });
    expect(air()).toEqual(['5', 0]);
    await send({ type: 'goto', songId: 99, slideIndex: 0 });
    expect(air()).toEqual(['5', 0]);
  });

  it('toggles the output switches', async () => {
    const { send, get } = setUp([A]);
    await send({ type: 'clear-text' });
    await send({ type: 'clear-bg' });
    await send({ type: 'toggle-live' });
    expect(get().projection.output).toMatchObject({ clearText: true, clearBg: true, isLive: false });
  });

  it('adds a passage into the open schedule and puts the clamped verse on the air', async () => {
    const { send, get, air } = setUp([A]);
    const item = { title: 'João 3', rawVerses: ['16. Porque Deus', '17. Porque Deus enviou'], bookName: 'João', bookAbbrev: 'jo', chapter: 3 };
    await send({ type: 'add-bible', item, slideIndex: 9 });
    const added = get().library.workingItems.at(-1)!;
    expect(added).toMatchObject({ type: 'bible', title: 'João 3', artist: 'NVI', version: 'nvi', provider: 'escrituras', slides: item.rawVerses });
    expect(get().library.schedules[0].songs.at(-1)).toEqual(added);
    expect(air()).toEqual([added.id, 1]);

    await send({ type: 'add-bible', item: { ...item, rawVerses: [] }, slideIndex: -3 });
    expect(air()).toEqual([get().library.workingItems.at(-1)!.id, 0]);
  });

  const library: Song = { id: 77, title: 'Oceanos', artist: 'Hillsong', slides: ['Da biblioteca'], apiId: '123', apiProvider: 'lrclib' };
  it.each([
    ['a library song by apiId', { title: 'x', apiId: 123, apiProvider: 'lrclib' }, { title: 'Oceanos', apiProvider: 'lrclib', slides: ['Da biblioteca'] }, false],
    ['a library song by title and artist', { title: 'OCEANOS', artist: 'hillsong' }, { title: 'Oceanos', apiProvider: 'lrclib', slides: ['Da biblioteca'] }, false],
    ['a new song from the lyrics service', { title: 'Nova', apiId: '456', apiProvider: 'lrclib' }, { title: 'Nova', apiProvider: 'lrclib', slides: [] }, true],
    ['a new song of another provider', { title: 'Nova', apiId: '456', apiProvider: 'outro' }, { title: 'Nova', apiProvider: undefined, slides: [] }, false],
    ['a new song whose id is not a track number', { title: 'Nova', apiId: '../x', apiProvider: 'lrclib' }, { title: 'Nova', apiProvider: 'lrclib', slides: [] }, false],
  ])('adds %s', async (_name, item, expected, fetched) => {
    const { send, get, air, fetchLyrics } = setUp([A], [library]);
    await send({ type: 'add-song', item });
    const added = get().library.workingItems.at(-1)!;
    const { apiProvider, ...fields } = expected;
    expect(added).toMatchObject(fields);
    expect((added as Song).apiProvider).toBe(apiProvider);
    expect(added.id).not.toBe(77);
    expect(air()).toEqual([added.id, 0]);
    expect(fetchLyrics.mock.calls).toEqual(fetched ? [[added.id, '456', false]] : []);
  });

  it('adds nothing without an open schedule', async () => {
    const { send, get } = setUp(null);
    await send({ type: 'add-song', item: { title: 'Nova' } });
    await send({ type: 'add-bible', item: { title: 'João 3', rawVerses: [] } });
    expect(get().library.workingItems).toEqual([]);
  });
});

describe('state message', () => {
  const media = song(9, [{ type: 'image', url: 'a', name: 'logo.png' }, { type: 'image', url: 'b' }, 'Aviso'], { type: 'media', title: '' });

  it('lists the running order with slides as the live control shows them, and the air', async () => {
    const { get, send } = setUp([A, media, song(3, ['x'], { linesPerSlide: 1, title: undefined })]);
    await send({ type: 'goto', songId: 9, slideIndex: 1 });
    await send({ type: 'clear-text' });
    expect(remoteStateMessage(remoteInput(get()))).toEqual({
      v: 1,
      schedule: 'Culto de domingo',
      items: [
        { id: 1, title: 'Canção 1', artist: 'Coral', type: 'lyrics', slides: ['Um\nDois\nTrês\nQuatro', 'Cinco', 'Seis'] },
        { id: 9, title: 'Sem título', artist: 'Coral', type: 'media', slides: ['logo.png', 'Mídia 2', 'Aviso'] },
        { id: 3, title: 'Sem título', artist: 'Coral', type: 'lyrics', slides: ['x'] },
      ],
      projected: { songId: 9, slideIndex: 1 },
      isLive: true,
      clearText: true,
      clearBg: false,
      isProjecting: false,
    });
  });

  it('says nothing is on the air before a first projection', () => {
    const { get } = setUp([A]);
    expect(remoteStateMessage(remoteInput(get())).projected).toEqual({ songId: null, slideIndex: 0 });
  });

  it('stays under its budget by shortening slide texts, keeping items and counts', () => {
    const long = Array.from({ length: 60 }, (_, i) => song(i + 1, Array.from({ length: 30 }, () => 'Palavra '.repeat(30))));
    const { get } = setUp(long);
    const message = remoteStateMessage(remoteInput(get()));
    expect(new TextEncoder().encode(JSON.stringify(message)).length).toBeLessThanOrEqual(STATE_BUDGET_BYTES);
    expect(message.items).toHaveLength(60);
    expect(message.items.every((item) => item.slides.length === 30 && item.slides[0].startsWith('Palavra'))).toBe(true);
  });
});

describe('remote and account', () => {
  it('ends at sign-out', async () => {
    const { store, actions, sent, get } = setUp([A]);
    const session = { user: { id: 'u1', email: 'a@b.c' } } as never;
    store.setState((shape) => ({ state: { ...shape.state, account: { ...shape.state.account, session } } }));
    await actions.remote.start();
    store.setState((shape) => ({ state: { ...shape.state, account: { ...shape.state.account, session: null } } }));
    expect(sent.at(-1)).toEqual(['ended', {}]);
    expect(get().remote.enabled).toBe(false);
  });
});

describe('pushes from the store', () => {
  it('a reorder or a new slide count pushes after 120 ms; a text edit does not', async () => {
    vi.useFakeTimers();
    try {
      const { actions, sent, store } = setUp([A, B]);
      await actions.remote.start();
      const states = () => sent.filter(([event]) => event === 'state').length;
      const items = () => store.getState().state.library.workingItems;

      actions.library.changeItems([{ ...items()[0], title: 'Outro título' }, items()[1]]);
      vi.advanceTimersByTime(500);
      expect(states()).toBe(0);

      actions.library.changeItems([items()[1], items()[0]]);
      vi.advanceTimersByTime(119);
      expect(states()).toBe(0);
      vi.advanceTimersByTime(1);
      expect(states()).toBe(1);

      // B is first now, on one slide either way.
      actions.library.changeItems([{ ...items()[0], slides: ['a\nb\nc\nd'] } as ScheduleItem, items()[1]]);
      vi.advanceTimersByTime(120);
      expect(states()).toBe(1);
      actions.library.changeItems([{ ...items()[0], slides: ['a\nb\nc\nd\ne'] } as ScheduleItem, items()[1]]);
      vi.advanceTimersByTime(120);
      expect(states()).toBe(2);
    } finally {
      vi.useRealTimers();
    }
  });
});
