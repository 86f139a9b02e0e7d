// The device's copy of each user's library, and the bookkeeping lists the cloud reconciliation
// needs, behind one module. Every read restores its value at the door (a value that fails to
// parse is logged with its key's message and replaced by an empty list or the default theme),
// and every write is guarded: a failure (a full quota, storage switched off) is logged each
// time and reported once, and the value in memory stays.
import { DEFAULT_THEME, normaliseTheme, type Theme } from '../../model/theme';
import type { RecentSearch, Schedule, Setlist, Song } from '../../model/records';
import { expireCachedLyrics } from '../cachedLyrics';
import { filterValidSchedules } from '../schedules';
import type { KeyValueStorage } from './storage';

export type UserKind =
  | 'songs'
  | 'theme'
  | 'theme_updated'
  | 'setlists'
  | 'schedules'
  | 'recent_searches'
  | 'synced_songs'
  | 'synced_setlists'
  | 'synced_schedules'
  | 'deleted_songs'
  | 'deleted_setlists'
  | 'deleted_schedules'
  | 'removed_songs'
  | 'removed_setlists'
  | 'removed_schedules'
  | 'unconfirmed_songs'
  | 'unconfirmed_setlists'
  | 'unconfirmed_schedules'
  | 'unconfirmed_theme';

export type RecordKind = 'songs' | 'setlists' | 'schedules';

export const PREFIX = 'hinovapro_';
export const LAST_USER_KEY = 'hinovapro_last_user_id';
/** Keys of an earlier, device-wide layout: never read, removed at every sign-out. */
export const LEGACY_KEYS = ['hinovapro_songs', 'hinovapro_theme', 'hinovapro_theme_updated', 'hinovapro_setlists', 'hinovapro_schedules'];

export function userKey(kind: UserKind, userId: string): string {
  return `${PREFIX}${kind}_${userId}`;
}

export function isValidUserId(userId: unknown): userId is string {
  return typeof userId === 'string' && userId !== '' && userId !== 'undefined' && userId !== 'null';
}

/** A deletion the cloud confirmed, remembered so that a late copy cannot bring the record back. */
export interface RemovedRecord {
  id: string;
  /** The deletion's stamp (ISO), later than every edit the deleting device had seen. */
  deletedAt: string;
  /** When the cloud confirmed it (ms); forgotten 30 days later. */
  confirmedAt: number;
}

export const REMOVED_MEMORY_MS = 30 * 24 * 60 * 60 * 1000;

/**
 * Records changed on this device whose change the cloud has not confirmed: id → the stamp of that
 * change (null when the record has none). Kept in the store so that a restart does not forget
 * which work is still unsent.
 */
export type UnconfirmedMarks = Record<string, string | null>;

/** What sign-out keeps: the records of each kind not yet sent, and whether the theme is. */
export type UnsentWork = Partial<Record<RecordKind, unknown[]>> & { theme?: boolean };

export interface UserData {
  songs: Song[];
  theme: Theme;
  setlists: Setlist[];
  /** As stored, and validated (the load uses each where it says so). */
  storedSchedules: Schedule[];
  schedules: Schedule[];
  recent: RecentSearch[];
  deleted: Record<RecordKind, string[]>;
}

export interface LocalStoreOptions {
  /** Called once, at the first failed write, so the operator hears of it once. */
  onWriteFailure?: (error: unknown) => void;
  log?: Pick<Console, 'error' | 'warn' | 'log'>;
}

const isLyrics = (song: { type?: string }) => !song.type || song.type === 'lyrics';

export class LocalStore {
  private failureReported = false;
  private readonly log: Pick<Console, 'error' | 'warn' | 'log'>;

  constructor(
    readonly storage: KeyValueStorage,
    private readonly options: LocalStoreOptions = {},
  ) {
    this.log = options.log ?? console;
  }

  read(key: string): string | null {
    try {
      return this.storage.getItem(key);
    } catch {
      return null;
    }
  }

  /** Writes one key; false (logged, reported once) when the storage refused it. */
  write(key: string, value: string): boolean {
    try {
      this.storage.setItem(key, value);
      return true;
    } catch (error) {
      this.writeFailed(error);
      return false;
    }
  }

  /** A write failed, here or in the background persistence of the bulky keys: logged, reported once. */
  writeFailed(error: unknown): void {
    this.log.error('Erro ao salvar no armazenamento local:', error);
    if (!this.failureReported) {
      this.failureReported = true;
      this.options.onWriteFailure?.(error);
    }
  }

  writeJson(key: string, value: unknown): boolean {
    return this.write(key, JSON.stringify(value));
  }

  remove(key: string): void {
    try {
      this.storage.removeItem(key);
    } catch (error) {
      this.log.warn('Erro ao remover do armazenamento local:', error);
    }
  }

  /** The parsed value, `fallback` when absent; a parse failure is logged with `message` (or silent). */
  readJson<T>(key: string, fallback: T, message: string | null): T {
    const text = this.read(key);
    if (text === null) return fallback;
    try {
      return JSON.parse(text) as T;
    } catch (error) {
      if (message) this.log.error(message, error);
      return fallback;
    }
  }

  readIdList(key: string, message: string | null = null): string[] {
    const list = this.readJson<unknown>(key, [], message);
    return Array.isArray(list) ? list.map(String) : [];
  }

  addId(key: string, id: string | number): void {
    const list = this.readIdList(key);
    const text = String(id);
    if (!list.includes(text)) this.writeJson(key, [...list, text]);
  }

  removeId(key: string, id: string | number): void {
    const list = this.readIdList(key);
    const text = String(id);
    if (list.includes(text)) this.writeJson(key, list.filter((entry) => entry !== text));
  }

  /** The stored union of `ids` with the synced list, first occurrences in order. */
  uniteSynced(kind: RecordKind, userId: string, ids: readonly string[]): string[] {
    const key = userKey(`synced_${kind}`, userId);
    const united = [...new Set([...this.readIdList(key), ...ids.map(String)])];
    this.writeJson(key, united);
    return united;
  }

  /** The confirmed deletions of one kind still remembered at `now`. */
  readRemoved(kind: RecordKind, userId: string, now: number): RemovedRecord[] {
    const list = this.readJson<unknown>(userKey(`removed_${kind}`, userId), [], null);
    if (!Array.isArray(list)) return [];
    return list.filter(
      (entry): entry is RemovedRecord =>
        typeof entry === 'object' &&
        entry !== null &&
        typeof entry.id === 'string' &&
        typeof entry.deletedAt === 'string' &&
        typeof entry.confirmedAt === 'number' &&
        now - entry.confirmedAt < REMOVED_MEMORY_MS,
    );
  }

  rememberRemoved(kind: RecordKind, userId: string, entry: RemovedRecord, now: number): void {
    const kept = this.readRemoved(kind, userId, now).filter((old) => old.id !== entry.id);
    this.writeJson(userKey(`removed_${kind}`, userId), [...kept, entry]);
  }

  forgetRemoved(kind: RecordKind, userId: string, id: string, now: number): void {
    const list = this.readRemoved(kind, userId, now);
    if (list.some((entry) => entry.id === id)) {
      this.writeJson(
        userKey(`removed_${kind}`, userId),
        list.filter((entry) => entry.id !== id),
      );
    }
  }

  readUnconfirmed(kind: RecordKind, userId: string): UnconfirmedMarks {
    const marks = this.readJson<unknown>(userKey(`unconfirmed_${kind}`, userId), {}, null);
    if (typeof marks !== 'object' || marks === null || Array.isArray(marks)) return {};
    const kept: UnconfirmedMarks = {};
    for (const [id, stamp] of Object.entries(marks)) kept[id] = typeof stamp === 'string' ? stamp : null;
    return kept;
  }

  writeUnconfirmed(kind: RecordKind, userId: string, marks: UnconfirmedMarks): void {
    const key = userKey(`unconfirmed_${kind}`, userId);
    if (Object.keys(marks).length === 0) this.remove(key);
    else this.writeJson(key, marks);
  }

  readUserData(userId: string, now: number): UserData {
    const read = <T>(kind: UserKind, message: string | null) => this.readJson<unknown>(userKey(kind, userId), [], message) as T;
    const list = (value: unknown) => (Array.isArray(value) ? value : []);

    const songs = expireCachedLyrics(list(read('songs', 'Erro ao fazer parse das músicas locais:')), now).filter(
      (song): song is Song => typeof song === 'object' && song !== null && isLyrics(song as Song),
    );
    const storedTheme = this.readJson<unknown>(userKey('theme', userId), undefined, 'Erro ao fazer parse do tema local:');
    const theme = storedTheme === undefined ? normaliseTheme(DEFAULT_THEME) : normaliseTheme(storedTheme as Partial<Theme>);
    const setlists = list(read('setlists', 'Erro ao fazer parse das setlists locais:')) as Setlist[];
    const storedSchedules = list(read('schedules', 'Erro ao fazer parse das programações locais:')) as Schedule[];
    const recent = (list(read('recent_searches', 'Erro ao fazer parse das buscas recentes:')) as RecentSearch[]).filter(
      (entry) => typeof entry === 'object' && entry !== null && isLyrics(entry as { type?: string }),
    );
    return {
      songs,
      theme,
      setlists,
      storedSchedules,
      schedules: filterValidSchedules(storedSchedules, now),
      recent,
      deleted: {
        songs: this.readIdList(userKey('deleted_songs', userId)),
        setlists: this.readIdList(userKey('deleted_setlists', userId)),
        schedules: this.readIdList(userKey('deleted_schedules', userId)),
      },
    };
  }

  /**
   * Sign-out: the user's library keys and the device-wide legacy keys go; the recent list and the
   * bookkeeping lists stay, so pending deletions are still known at the next sign-in. Records
   * whose last change the cloud has not confirmed, and such a theme, are kept (`unsent`), so
   * unsent work survives.
   */
  clearUserData(userId: string, unsent: UnsentWork = {}): void {
    for (const kind of ['songs', 'setlists', 'schedules'] as const) {
      const keep = unsent[kind] ?? [];
      if (keep.length > 0) this.writeJson(userKey(kind, userId), keep);
      else this.remove(userKey(kind, userId));
    }
    if (!unsent.theme) {
      this.remove(userKey('theme', userId));
      this.remove(userKey('theme_updated', userId));
    }
    for (const key of LEGACY_KEYS) this.remove(key);
  }

  writeTheme(userId: string, theme: Theme, updatedAt: string): void {
    this.writeJson(userKey('theme', userId), theme);
    this.write(userKey('theme_updated', userId), updatedAt);
  }
}
