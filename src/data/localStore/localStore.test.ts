import { afterEach, describe, expect, it, vi } from 'vitest';
import { LocalStore, userKey } from './localStore';
import { memoryStorage, tieredStorage, type KeyValueStorage } from './storage';
import { markBuild, purgeOnce, takeLoginError, takeRegisterRedirect } from './deviceKeys';
import { withRecent, withoutRecent } from './recentList';
import { DEFAULT_THEME } from '../../model/theme';

const NOW = Date.UTC(2026, 10, 4);
const silentLog = () => ({ error: vi.fn(), warn: vi.fn(), log: vi.fn() });
afterEach(() => vi.restoreAllMocks());

describe('readUserData', () => {
  it('logs each unparsable key with its message and goes on with the others', () => {
    const log = silentLog();
    const store = new LocalStore(
      memoryStorage({
        [userKey('songs', 'u')]: 'not-json',
        [userKey('theme', 'u')]: '{',
        [userKey('setlists', 'u')]: JSON.stringify([{ id: 's1', name: 'A', songs: [] }]),
        [userKey('schedules', 'u')]: JSON.stringify([
          { id: 'p1', name: 'Culto', date: '2026-11-04', songs: [] },
          { id: 'p2', name: 'Ruim', date: 'Invalid Date', songs: [] },
        ]),
        [userKey('recent_searches', 'u')]: JSON.stringify([{ id: 1, title: 'x', type: 'lyrics' }, { id: 2, title: 'y', type: 'bible' }]),
        [userKey('deleted_songs', 'u')]: '[1, "2"]',
        [userKey('deleted_setlists', 'u')]: 'nope',
      }),
      { log },
    );
    const data = store.readUserData('u', NOW);
    expect(log.error).toHaveBeenCalledWith('Erro ao fazer parse das músicas locais:', expect.anything());
    expect(log.error).toHaveBeenCalledWith('Erro ao fazer parse do tema local:', expect.anything());
    expect(data.songs).toEqual([]);
    expect(data.theme.fontFamily).toBe(DEFAULT_THEME.fontFamily);
    expect(data.setlists).toHaveLength(1);
    expect(data.storedSchedules).toHaveLength(2);
    expect(data.schedules.map((schedule) => schedule.id)).toEqual(['p1']);
    expect(data.recent.map((entry) => entry.id)).toEqual([1]);
    expect(data.deleted).toEqual({ songs: ['1', '2'], setlists: [], schedules: [] });
  });
});

describe('guarded writes', () => {
  it('a refused write is logged every time and reported once; the store goes on', () => {
    const onWriteFailure = vi.fn();
    const log = silentLog();
    const full: KeyValueStorage = { ...memoryStorage(), setItem: () => { throw new DOMException('cheio', 'QuotaExceededError'); } };
    const store = new LocalStore(full, { onWriteFailure, log });
    expect(store.write('hinovapro_x', '1')).toBe(false);
    expect(store.write('hinovapro_y', '2')).toBe(false);
    expect(log.error).toHaveBeenCalledTimes(2);
    expect(onWriteFailure).toHaveBeenCalledOnce();
  });

  it('bulky keys go to the bulk tier, small ones stay, an older bulky value moves at its first write', () => {
    const small = memoryStorage({ [userKey('songs', 'u')]: '["old"]' });
    const bulk = new Map<string, string>();
    const persisted: string[] = [];
    const storage = tieredStorage(small, bulk, { put: (key) => persisted.push(key), remove: () => {} });
    expect(storage.getItem(userKey('songs', 'u'))).toBe('["old"]');
    storage.setItem(userKey('songs', 'u'), '["new"]');
    storage.setItem(userKey('synced_songs', 'u'), '[]');
    expect(small.getItem(userKey('songs', 'u'))).toBeNull();
    expect(bulk.get(userKey('songs', 'u'))).toBe('["new"]');
    expect(small.getItem(userKey('synced_songs', 'u'))).toBe('[]');
    expect(persisted).toEqual([userKey('songs', 'u')]);
    expect(storage.keys().sort()).toEqual([userKey('songs', 'u'), userKey('synced_songs', 'u')].sort());
  });
});

describe('sign-out', () => {
  it('removes the library keys and the legacy ones, keeps bookkeeping, recent list and unsent records', () => {
    const storage = memoryStorage();
    const keep = ['recent_searches', 'synced_songs', 'deleted_songs'] as const;
    for (const kind of ['songs', 'theme', 'theme_updated', 'setlists', 'schedules', ...keep] as const) storage.setItem(userKey(kind, 'u'), '[]');
    storage.setItem('hinovapro_songs', '[]');
    new LocalStore(storage).clearUserData('u', { setlists: [{ id: 'unsent' }] });
    expect(storage.keys().sort()).toEqual([userKey('setlists', 'u'), ...keep.map((kind) => userKey(kind, 'u'))].sort());
    expect(JSON.parse(storage.getItem(userKey('setlists', 'u'))!)).toEqual([{ id: 'unsent' }]);
  });
});

describe('device keys', () => {
  it('purges once, reloading only when something was removed; the session key survives', () => {
    vi.spyOn(console, 'log').mockImplementation(() => {});
    const storage = memoryStorage({ hinovapro_last_user_id: 'u', 'sb-x-auth-token': '{}' });
    expect(purgeOnce(storage)).toBe(true);
    expect(storage.keys().sort()).toEqual(['hinovapro_cache_version_v2', 'sb-x-auth-token']);
    expect(purgeOnce(storage)).toBe(false);
    expect(purgeOnce(memoryStorage())).toBe(false);
  });

  it('writes the build marker always in the shell, in a browser only when it differs', () => {
    const storage = memoryStorage({ hinovapro_app_build: '2026-11-04-v0.4.8' });
    expect(markBuild(storage, false)).toBe(false);
    expect(markBuild(storage, true)).toBe(true);
    expect(markBuild(storage, false, 'outra')).toBe(true);
  });

  it('hand-over keys are read once', () => {
    const storage = memoryStorage({ hinovapro_login_error: 'Sessão expirada', hinovapro_login_redirect_register: '1' });
    expect([takeLoginError(storage), takeRegisterRedirect(storage)]).toEqual(['Sessão expirada', true]);
    expect([takeLoginError(storage), takeRegisterRedirect(storage)]).toEqual([null, false]);
  });
});

describe('recent list', () => {
  const song = (id: number, title: string, artist = 'X', apiId?: string) => ({ id, title, artist, apiId });
  it('puts a song first once, matching by title and artist or apiId, and keeps ten', () => {
    let list = withRecent([], song(1, 'Santo', 'Ana'), NOW);
    list = withRecent(list, song(2, 'Outro'), NOW);
    list = withRecent(list, song(3, ' santo ', 'ANA'), NOW);
    expect(list.map((entry) => entry.id)).toEqual([3, 2]);
    list = withRecent(list, { ...song(4, 'Novo'), apiId: null }, NOW);
    for (let i = 10; i < 20; i++) list = withRecent(list, song(i, `t${i}`, 'X', String(i)), NOW);
    expect(list).toHaveLength(10);
    expect(list[0].id).toBe(19);
    expect(withRecent(list, { id: 99 }, NOW)).toEqual(list);
    expect(withoutRecent(list, '19').map((entry) => entry.id)).not.toContain(19);
  });

  it('songs without a track id never push each other out', () => {
    const typed = [song(1, 'Um', 'A', ''), song(2, 'Dois', 'B', ''), { ...song(3, 'Três', 'C'), apiId: null }];
    const list = typed.reduce((entries, entry) => withRecent(entries, entry, NOW), withRecent([], song(0, 'Zero'), NOW));
    expect(list.map((entry) => entry.id)).toEqual([3, 2, 1, 0]);
  });
});
