// The engine against an in-memory backend, with manual timers and a fixed clock: each case is a
// way the sync rules could lose data.
import { describe, expect, it, vi } from 'vitest';
import { SyncEngine, type Timers } from './syncEngine';
import type { Answer, Row, RowChange, SyncBackend, Table } from './syncBackend';
import { emptyWorkingSet, type WorkingSet } from './workingSet';
import { LocalStore, userKey } from '../localStore/localStore';
import { memoryStorage, type KeyValueStorage } from '../localStore/storage';
import type { ItemId, LyricsItem, ScheduleItem, Song } from '../../model/records';

const T0 = Date.UTC(2026, 10, 4, 12);
const iso = (ms: number) => new Date(ms).toISOString();

class MemoryBackend implements SyncBackend {
  tables = new Map<Table, Map<string, Row>>();
  live: string | null = 'u';
  failing = false;
  upserts: Row[] = [];
  gate: Promise<void> | null = null;
  listener: ((change: RowChange) => void) | null = null;
  rows(table: Table) {
    if (!this.tables.has(table)) this.tables.set(table, new Map());
    return this.tables.get(table)!;
  }
  private ok<T>(data: T): Answer<T> {
    return this.failing ? { data: null, error: { message: 'Failed to fetch' } } : { data, error: null };
  }
  async liveUserId() { return this.live; }
  async selectOwned(table: Table) { return this.ok([...this.rows(table).values()]); }
  async selectSettings() { return this.ok(this.rows('hnv-settings').get('u') ?? null); }
  async selectStamp(table: Table, id: string) { const row = this.rows(table).get(id); return this.ok(row ? { updated_at: String(row.updated_at) } : null); }
  async upsert(table: Table, row: Row) {
    if (this.gate) await this.gate;
    if (this.failing) return this.ok(null);
    this.upserts.push(row);
    this.rows(table).set(String(table === 'hnv-settings' ? row.user_id : row.id), row);
    return this.ok(null);
  }
  async insert(table: Table, row: Row) { return this.upsert(table, row); }
  async remove(table: Table, id: string) { if (this.failing) return this.ok(null); this.rows(table).delete(id); return this.ok(null); }
  subscribe(_userId: string, onChange: (change: RowChange) => void) { this.listener = onChange; return () => (this.listener = null); }
  async upload() { return this.ok('http://x/y'); }
  async updateFilePath(id: string, path: string) { const row = this.rows('hnv-schedules').get(id); if (row) row.localFilePath = path; return this.ok(null); }
}

function manualTimers() {
  const pending = new Set<{ callback: () => void; at: number }>();
  let clock = 0;
  const timers: Timers & { advance(ms: number): void } = {
    set(callback, ms) { const handle = { callback, at: clock + ms }; pending.add(handle); return handle; },
    clear(handle) { pending.delete(handle as never); },
    advance(ms) {
      clock += ms;
      for (const handle of [...pending].sort((a, b) => a.at - b.at)) if (handle.at <= clock) { pending.delete(handle); handle.callback(); }
    },
  };
  return timers;
}

function setup(options: { online?: boolean; storage?: Record<string, string> } = {}) {
  const backend = new MemoryBackend();
  const storage = memoryStorage(options.storage);
  const store = new LocalStore(storage, { log: { error: vi.fn(), warn: vi.fn(), log: vi.fn() } });
  let set: WorkingSet = emptyWorkingSet();
  let now = T0;
  const timers = manualTimers();
  const online = { value: options.online ?? true };
  const engine = new SyncEngine({
    backend, store, timers,
    now: () => now,
    connectivity: { online: () => online.value, onOnline: () => () => {} },
    get: () => set,
    update: (operation) => (set = operation(set)),
    log: { error: vi.fn(), warn: vi.fn(), log: vi.fn() },
  });
  return { backend, storage, store, engine, timers, online, get: () => set, tick: (ms: number) => (now += ms) };
}

const contents = (storage: KeyValueStorage) => Object.fromEntries(storage.keys().map((key) => [key, storage.getItem(key)!]));
const song = (id: number, title: string, updatedAt: number): Song => ({ id, title, artist: 'A', slides: ['x'], updatedAt: iso(updatedAt) });
const songRow = (id: number, title: string, updatedAt: number): Row => ({ id: String(id), user_id: 'u', title, artist: 'A', slides: ['x'], type: 'lyrics', updated_at: iso(updatedAt) });

describe('the full load', () => {
  it('merges by stamp, uploads fresh records later, drops records deleted elsewhere, writes the keys', async () => {
    const local = [song(1, 'local newer', T0), song(2, 'fresh', T0), song(3, 'deleted elsewhere', T0), song(4, 'local older', T0 - 10)];
    const { backend, engine, storage, timers, get } = setup({
      storage: { [userKey('songs', 'u')]: JSON.stringify(local), [userKey('synced_songs', 'u')]: '["3"]' },
    });
    backend.rows('hnv-songs').set('1', songRow(1, 'cloud older', T0 - 5));
    backend.rows('hnv-songs').set('4', songRow(4, 'cloud newer', T0));
    await engine.signedIn('u');
    expect(get().songs.map((s) => s.title)).toEqual(['local newer', 'cloud newer', 'fresh']);
    expect(get().loaded).toBe(true);
    expect(JSON.parse(storage.getItem(userKey('songs', 'u'))!).map((s: Song) => s.id)).toEqual([1, 4, 2]);
    timers.advance(500);
    await engine.idle();
    expect(backend.upserts.map((row) => row.id)).toEqual(['1']);
    timers.advance(500);
    await engine.idle();
    expect(backend.upserts.filter((row) => row.id).map((row) => row.id)).toEqual(['1', '2']);
  });

  it('without a live session of the user the library stays as stored (public reads answer [])', async () => {
    const { backend, engine, get } = setup({ storage: { [userKey('songs', 'u')]: JSON.stringify([song(1, 'kept', T0)]), [userKey('synced_songs', 'u')]: '["1"]' } });
    backend.live = null;
    await engine.signedIn('u');
    expect(get().songs.map((s) => s.title)).toEqual(['kept']);
  });

  it('keeps an offline theme change newer than the settings row', async () => {
    const localTheme = { fontFamily: 'Lato', clientUpdatedAt: T0 };
    const { backend, engine, get } = setup({ storage: { [userKey('theme', 'u')]: JSON.stringify(localTheme) } });
    backend.rows('hnv-settings').set('u', { user_id: 'u', theme: { fontFamily: 'Roboto', clientUpdatedAt: T0 - 1 }, updated_at: iso(T0) });
    await engine.signedIn('u');
    expect(get().theme.fontFamily).toBe('Lato');
  });

  it('writes nothing of the working set to the store before it has ended', async () => {
    const stored = JSON.stringify([song(1, 'stored', T0)]);
    const { backend, engine, storage } = setup({ storage: { [userKey('songs', 'u')]: stored } });
    backend.selectOwned = () => new Promise(() => {});
    void engine.signedIn('u');
    engine.commit((set) => ({ ...set, songs: [song(2, 'typed during load', T0)], theme: { ...set.theme, fontFamily: 'Lato' } }));
    expect([storage.getItem(userKey('songs', 'u')), storage.getItem(userKey('theme', 'u'))]).toEqual([stored, null]);
  });

  it('never undoes an operator change made while it ran', async () => {
    const { backend, engine, get } = setup();
    backend.rows('hnv-songs').set('1', songRow(1, 'cloud', T0 - 5));
    let release = () => {};
    backend.live = 'u';
    const slow = backend.selectOwned.bind(backend);
    backend.selectOwned = async (table) => { if (table === 'hnv-songs') await new Promise<void>((r) => (release = r)); return slow(table); };
    const loading = engine.signedIn('u');
    await vi.waitFor(() => expect(release).not.toBe(undefined));
    await new Promise((r) => setTimeout(r, 0));
    engine.commit((set) => ({ ...set, songs: [song(9, 'typed during load', T0)] }));
    release();
    await loading;
    expect(get().songs.map((s) => s.title).sort()).toEqual(['cloud', 'typed during load']);
  });
});

describe('cloud writes', () => {
  it('go one at a time per record with its own stamp; a deletion cancels the pending ones', async () => {
    const { backend, engine } = setup();
    await engine.signedIn('u');
    let open = () => {};
    backend.gate = new Promise((r) => (open = r));
    engine.commit((set) => ({ ...set, songs: [song(1, 'v1', T0)] }));
    void engine.send('songs', 1);
    await new Promise((r) => setTimeout(r, 0));
    engine.commit((set) => ({ ...set, songs: [song(1, 'v2', T0 + 1)] }));
    void engine.send('songs', 1);
    void engine.send('songs', 1);
    const deleting = engine.delete('songs', 1);
    open();
    backend.gate = null;
    await deleting;
    await engine.idle();
    // The first write had started (it sends the record as it then was); the others were dropped.
    expect(backend.upserts.map((row) => row.title)).toEqual(['v1']);
    expect(backend.rows('hnv-songs').has('1')).toBe(false);
  });

  it('a confirmed deletion stays deleted against a late copy, and a later edit restores it', async () => {
    const { backend, engine, get, tick } = setup();
    await engine.signedIn('u');
    engine.commit((set) => ({ ...set, songs: [song(1, 'x', T0)] }));
    await engine.delete('songs', 1);
    backend.listener!({ table: 'hnv-songs', event: 'INSERT', row: songRow(1, 'late write', T0), oldId: null });
    await engine.idle();
    expect(get().songs).toEqual([]);
    expect(backend.rows('hnv-songs').has('1')).toBe(false);
    tick(10_000);
    backend.listener!({ table: 'hnv-songs', event: 'UPDATE', row: songRow(1, 'edited later', T0 + 10_000), oldId: null });
    expect(get().songs.map((s) => s.title)).toEqual(['edited later']);
  });

  // An edit of a synced song, its write ending in one of four ways, then a restart and "Sair":
  // the edit stays under the user's keys until the cloud is known to hold it.
  it.each([
    ['refused', 'offline', ['edited']],
    ['never answered (program killed)', 'offline', ['edited']],
    ['applied but answered with an error', 'online', []],
    ['answered', 'offline', []],
  ] as const)('sign-out after a restart, the write %s, restarted %s, keeps %j', async (ending, restart, kept) => {
    const first = setup();
    await first.engine.signedIn('u');
    first.engine.commit((set) => ({ ...set, songs: [song(1, 'sent', T0), song(2, 'untouched', T0)] }));
    await Promise.all([first.engine.send('songs', 1), first.engine.send('songs', 2)]);
    const upsert = first.backend.upsert.bind(first.backend);
    if (ending === 'refused') first.backend.failing = true;
    if (ending.startsWith('never')) first.backend.gate = new Promise(() => {});
    if (ending.startsWith('applied')) first.backend.upsert = async (table, row) => (await upsert(table, row), { data: null, error: { message: 'Failed to fetch' } });
    first.engine.commit((set) => ({ ...set, songs: [song(1, 'edited', T0 + 1), set.songs[1]] }));
    const writing = first.engine.send('songs', 1);
    if (!ending.startsWith('never')) await writing;

    const again = setup({ storage: contents(first.storage), online: restart === 'online' });
    again.backend.tables = first.backend.tables;
    await again.engine.signedIn('u');
    again.store.clearUserData('u', again.engine.unsentRecords());
    expect(again.store.readUserData('u', T0).songs.map((s) => s.title)).toEqual(kept);
  });
  it.each([
    ['refused', 'Lato'],
    ['answered', null],
  ] as const)('sign-out after a restart, the theme write %s, keeps the theme %s', async (ending, kept) => {
    const first = setup();
    await first.engine.signedIn('u');
    first.backend.failing = ending === 'refused';
    first.engine.commit((set) => ({ ...set, theme: { ...set.theme, fontFamily: 'Lato', clientUpdatedAt: T0 } }));
    first.timers.advance(1000);
    await first.engine.idle();
    await new Promise((r) => setTimeout(r, 0));
    const again = setup({ storage: contents(first.storage), online: false });
    await again.engine.signedIn('u');
    again.store.clearUserData('u', again.engine.unsentRecords());
    expect(again.store.readJson<{ fontFamily?: string } | null>(userKey('theme', 'u'), null, null)?.fontFamily ?? null).toBe(kept);
  });

  it('sign-out while the first load still runs keeps the stored unsent records', async () => {
    const stored = [song(1, 'never sent', T0), song(2, 'sent', T0)];
    const { backend, engine, store } = setup({
      storage: { [userKey('songs', 'u')]: JSON.stringify(stored), [userKey('synced_songs', 'u')]: '["2"]' },
    });
    backend.selectOwned = () => new Promise(() => {});
    void engine.signedIn('u');
    store.clearUserData('u', engine.unsentRecords());
    expect(store.readUserData('u', T0).songs.map((s) => s.title)).toEqual(['never sent']);
  });
});

describe('realtime', () => {
  it('a row older than the local copy is written back instead of applied; received ids join the synced list', async () => {
    const { backend, engine, get, store } = setup();
    await engine.signedIn('u');
    engine.commit((set) => ({ ...set, songs: [song(1, 'local', T0)] }));
    backend.listener!({ table: 'hnv-songs', event: 'UPDATE', row: songRow(1, 'stale', T0 - 1), oldId: null });
    await engine.idle();
    expect(get().songs[0].title).toBe('local');
    expect(backend.upserts.at(-1)?.title).toBe('local');
    expect(store.readIdList(userKey('synced_songs', 'u'))).toContain('1');
  });

  it('an empty slides row never empties a working item; a newer open schedule with the same ids brings changed items', async () => {
    const { backend, engine, get } = setup();
    await engine.signedIn('u');
    const item = { id: 1, title: 'Santo', artist: 'A', slides: ['letra'], updatedAt: iso(T0) };
    const other = { id: 2, title: 'Outro', artist: 'A', slides: ['b'], updatedAt: iso(T0) };
    const schedule = { id: 's', name: 'Culto', date: '2026-11-04', songs: [item, other], theme: get().theme, createdAt: iso(T0), updatedAt: iso(T0) };
    engine.commit((set) => ({ ...set, schedules: [schedule], openScheduleId: 's', workingItems: [item, other], selectedItemId: 2 }));
    backend.listener!({ table: 'hnv-songs', event: 'UPDATE', row: { ...songRow(1, 'Santo', T0 + 5), slides: [] }, oldId: null });
    expect(get().workingItems[0].slides).toEqual(['letra']);
    const changed = { ...other, title: 'Outro editado', updatedAt: iso(T0 + 10) };
    backend.listener!({
      table: 'hnv-schedules', event: 'UPDATE',
      row: { id: 's', user_id: 'u', name: 'Culto', date: '2026-11-04', songs: [get().workingItems[0], changed], theme: get().theme, created_at: iso(T0), updated_at: iso(T0 + 10) },
      oldId: null,
    });
    expect(get().workingItems.map((i) => i.title)).toEqual(['Santo', 'Outro editado']);
    expect(get().selectedItemId).toBe(2);
  });
});

describe('live edits of schedule items', () => {
  async function withItems(items: ScheduleItem[]) {
    const context = setup();
    await context.engine.signedIn('u');
    const schedule = { id: 's', name: 'Culto', date: '2026-11-04', songs: items, theme: context.get().theme, createdAt: iso(T0), updatedAt: iso(T0) };
    context.engine.commit((set) => ({ ...set, schedules: [schedule], openScheduleId: 's', workingItems: items }));
    const edit = (id: ItemId, change: Partial<LyricsItem>) =>
      context.engine.commit((set) => ({ ...set, workingItems: set.workingItems.map((item) => (item.id === id ? ({ ...item, ...change } as ScheduleItem) : item)) }));
    const echo = (id: string) => context.backend.listener!({ table: 'hnv-songs', event: 'UPDATE', row: context.backend.rows('hnv-songs').get(id)!, oldId: null });
    return { ...context, edit, echo };
  }

  it('an unedited service song goes without slides, and neither its echo nor an older one undoes the edit on the air', async () => {
    const service: LyricsItem = { id: 1, title: 'Santo', artist: 'A', slides: ['a', 'b'], apiProvider: 'lrclib', apiId: '77', isEdited: false, updatedAt: iso(T0) };
    const typed: LyricsItem = { id: 2, title: 'Nossa', artist: 'A', slides: ['x'], updatedAt: iso(T0) };
    const { engine, backend, store, get, edit, echo } = await withItems([service, typed]);
    const edited = { slides: ['a', ' ', 'b'], slideGroups: ['Refrão', null, null], manualSlides: true, updatedAt: iso(T0 + 1) };
    edit(1, edited);
    await engine.sendItem(1);
    expect(backend.rows('hnv-songs').get('1')?.slides).toEqual([]);
    echo('1');
    expect(get().workingItems[0]).toMatchObject(edited);

    edit(2, { slides: ['y'], updatedAt: iso(T0 + 1) });
    await engine.sendItem(2);
    edit(2, { slides: ['z'], updatedAt: iso(T0 + 2) });
    echo('2');
    expect(get().workingItems[1].slides).toEqual(['z']);
    expect(store.readIdList(userKey('synced_songs', 'u'))).toEqual(['1', '2']);
  });

  it.each([
    [12, true],
    ['12', true],
    ['temp-1765700000000-0-7', false],
    ['012', false],
    ['1e3', false],
  ])('the id %s reaches the song table: %s', async (id, written) => {
    const { engine, backend } = await withItems([{ id, title: 'Item', artist: 'A', slides: ['x'], updatedAt: iso(T0) }]);
    await engine.sendItem(id);
    expect(backend.upserts.some((row) => row.id === String(id))).toBe(written);
  });
});


describe('the autosave held back while a schedule opens', () => {
  it('saves nothing for the opening and its filled lyrics, but an operator change made meanwhile once the hold lifts', async () => {
    const { engine, backend, timers } = setup();
    await engine.signedIn('u');
    const item: LyricsItem = { id: 1, title: 'Santo', artist: 'A', slides: [], updatedAt: iso(T0) };
    const schedule = { id: 's', name: 'Culto', date: '2026-11-04', songs: [item], theme: emptyWorkingSet().theme, createdAt: iso(T0), updatedAt: iso(T0) };
    engine.commit((set) => ({ ...set, schedules: [schedule] }));
    const savedSchedules = () => backend.upserts.filter((row) => row.id === 's').map((row) => row.songs);
    const open = () => {
      engine.openingStarted();
      engine.commit((set) => ({ ...set, openScheduleId: 's', workingItems: [item] }));
      engine.commit((set) => ({ ...set, workingItems: [{ ...item, slides: ['preenchida'] }] }), 'system');
    };
    const settle = async () => {
      engine.openingFinished();
      timers.advance(1000);
      timers.advance(800);
      await engine.idle();
    };

    open();
    await settle();
    expect(savedSchedules()).toEqual([]);

    engine.commit((set) => ({ ...set, openScheduleId: null, workingItems: [] }));
    open();
    engine.commit((set) => ({ ...set, workingItems: [...set.workingItems, { id: 2, title: 'Nova', artist: 'B', slides: ['digitada'] }] }));
    timers.advance(800);
    await engine.idle();
    expect(savedSchedules()).toEqual([]);
    await settle();
    expect(savedSchedules()).toHaveLength(1);
    expect((savedSchedules()[0] as { id: number }[]).map((entry) => entry.id)).toEqual([1, 2]);
  });
});

describe('a schedule file', () => {
  const schedule = (extra: object = {}) => ({ id: 's', name: 'Culto', date: '2026-11-04', songs: [], theme: emptyWorkingSet().theme, createdAt: iso(T0), updatedAt: iso(T0), ...extra });

  it('records its path without moving the stamp, and sends only the path (not for a local schedule)', async () => {
    const { backend, engine, get } = setup();
    await engine.signedIn('u');
    engine.commit((set) => ({ ...set, schedules: [schedule(), schedule({ id: 'l', isLocal: true })] }));
    await engine.idle();
    const upserts = backend.upserts.length;
    backend.rows('hnv-schedules').set('s', { id: 's' });
    engine.recordFilePath('s', '/mnt/culto.hinv');
    engine.recordFilePath('l', '/mnt/local.hinv');
    await engine.idle();
    expect(get().schedules.map((entry) => [entry.localFilePath, entry.updatedAt])).toEqual([['/mnt/culto.hinv', iso(T0)], ['/mnt/local.hinv', iso(T0)]]);
    expect(backend.rows('hnv-schedules').get('s')).toEqual({ id: 's', localFilePath: '/mnt/culto.hinv' });
    expect(backend.upserts).toHaveLength(upserts);
  });

  it('brought back by an import loses its tombstone and remembered deletion', async () => {
    const { engine, store } = setup({ online: false });
    await engine.signedIn('u');
    engine.commit((set) => ({ ...set, schedules: [schedule()] }));
    await engine.delete('schedules', 's', { whenOffline: 'wait' });
    expect(store.readIdList(userKey('deleted_schedules', 'u'))).toEqual(['s']);
    engine.forgetDeletion('schedules', 's');
    expect(store.readIdList(userKey('deleted_schedules', 'u'))).toEqual([]);
    expect(store.readRemoved('schedules', 'u', T0)).toEqual([]);
  });
});
