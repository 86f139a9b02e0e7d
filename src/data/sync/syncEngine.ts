// Keeps the working set, the local store and the backend in step for one signed-in user: the
// full load with its reconciliation, the write-through to the local store, the operator's cloud
// writes (one at a time per record), deletions with tombstones, the realtime channel, the theme
// debounce and the autosave of the open schedule. Plain TypeScript: the backend, the store, the
// clock, the timers, the connectivity and the working set are injected, so the program and the
// tests in Node run the same code. Only the control window runs it.
import { normaliseTheme } from '../../model/theme';
import { isoTime, type ItemId, type Schedule, type Setlist, type Song } from '../../model/records';
import { expireCachedLyrics } from '../cachedLyrics';
import { ensureUniqueIds, isSongTableId } from '../ids';
import { filterValidSchedules } from '../schedules';
import { nextStamp } from '../stamping';
import {
  SCHEDULES_TABLE,
  SETLISTS_TABLE,
  SETTINGS_TABLE,
  SONGS_TABLE,
  rowToSchedule,
  rowToSetlist,
  rowToSettings,
  rowToSong,
  scheduleToRow,
  setlistToRow,
  songToRow,
} from '../rows';
import { userKey, type LocalStore, type RecordKind, type UnsentWork, type UserData } from '../localStore/localStore';
import { reconcileKind, type KindResult, type Stamped } from './reconcile';
import { applyRowChange, type RealtimeOutcome } from './realtimeRules';
import { isLater } from './instants';
import { keepLocalOnlyFields } from './songFields';
import { WriteQueue } from './writeQueue';
import type { Row, RowChange, SyncBackend, Table } from './syncBackend';
import { openSchedule, type WorkingSet } from './workingSet';

export interface Timers {
  set(callback: () => void, ms: number): unknown;
  clear(handle: unknown): void;
}

export interface Connectivity {
  online(): boolean;
  /** Calls back at each platform "online" event; returns the unsubscription. */
  onOnline(callback: () => void): () => void;
}

export interface SyncPorts {
  backend: SyncBackend | null;
  store: LocalStore;
  now(): number;
  timers: Timers;
  connectivity: Connectivity;
  get(): WorkingSet;
  update(operation: (set: WorkingSet) => WorkingSet): void;
  /** The working items were replaced by another device's: fill their lyrics (the lyrics search's job). */
  fillLyrics?(message: string, reuseLibrary: boolean): void;
  log?: Pick<Console, 'error' | 'warn' | 'log'>;
}

/** Who made a change: the operator's changes are protected from a load that runs meanwhile. */
export type Origin = 'operator' | 'cloud' | 'system';

export const THEME_DEBOUNCE_MS = 1000;
export const AUTOSAVE_MS = 800;
export const NEWER_UPLOAD_MS = 500;
export const FRESH_UPLOAD_MS = 1000;
export const OPENING_GUARD_MS = 1000;

const TABLE_OF: Record<RecordKind, Table> = { songs: SONGS_TABLE, setlists: SETLISTS_TABLE, schedules: SCHEDULES_TABLE };
const KINDS: RecordKind[] = ['setlists', 'schedules', 'songs'];

interface SendOptions {
  /** Logged on failure; null: silent. */
  message?: string | null;
  whole?: boolean;
  markSynced?: boolean;
}

export const SONG_SAVE_MESSAGE = 'Erro ao salvar música no Supabase:';

type Touched = Record<RecordKind, Set<string>> & { theme: boolean; items: boolean };
const noneTouched = (): Touched => ({ songs: new Set(), setlists: new Set(), schedules: new Set(), theme: false, items: false });

function listOf(set: WorkingSet, kind: RecordKind): Array<Stamped> {
  return set[kind] as Array<Stamped>;
}

function changedIds(before: readonly Stamped[], after: readonly Stamped[]): string[] {
  const old = new Map(before.map((record) => [String(record.id), record]));
  const changed: string[] = [];
  const seen = new Set<string>();
  for (const record of after) {
    const id = String(record.id);
    seen.add(id);
    if (old.get(id) !== record) changed.push(id);
  }
  for (const id of old.keys()) if (!seen.has(id)) changed.push(id);
  return changed;
}

/** The merged list with the records the operator touched during the load kept as they are now. */
function protect<T extends Stamped>(merged: readonly T[], current: readonly T[], touched: ReadonlySet<string>): T[] {
  if (touched.size === 0) return [...merged];
  const live = new Map(current.map((record) => [String(record.id), record]));
  const kept: T[] = [];
  for (const record of merged) {
    const id = String(record.id);
    if (!touched.has(id)) kept.push(record);
    else if (live.has(id)) kept.push(live.get(id)!);
  }
  const present = new Set(kept.map((record) => String(record.id)));
  for (const [id, record] of live) if (touched.has(id) && !present.has(id)) kept.push(record);
  return kept;
}

export class SyncEngine {
  private readonly queue = new WriteQueue();
  private readonly log: Pick<Console, 'error' | 'warn' | 'log'>;
  private userId: string | null = null;
  /** One per sign-in: a load that belongs to an older one is stale. */
  private session = 0;
  private loading: Promise<void> | null = null;
  private reloadWanted = false;
  private touched: Touched | null = null;
  private heldChanges: RowChange[] | null = null;
  private channel: (() => void) | null = null;
  private stopOnline: (() => void) | null = null;
  private themeTimer: unknown = null;
  private autosaveTimer: unknown = null;
  private openingGuard = false;
  /** The operator changed the open schedule while the guard held: it is saved when the guard lifts. */
  private changedUnderGuard = false;
  private guardTimer: unknown = null;
  private themeFromCloud = false;

  constructor(private readonly ports: SyncPorts) {
    this.log = ports.log ?? console;
  }

  // ---- lifecycle -------------------------------------------------------------------------

  /** A valid user signed in: the first load, the channel when online, reconnection loads. */
  signedIn(userId: string): Promise<void> {
    this.stop();
    this.userId = userId;
    this.session += 1;
    this.ports.store.write('hinovapro_last_user_id', userId);
    this.ports.update((set) => ({ ...set, userId }));
    this.stopOnline = this.ports.connectivity.onOnline(() => this.reconnected());
    if (this.ports.connectivity.online()) this.openChannel();
    return this.load(false);
  }

  /** Sign-out or another user: the running load turns stale, the channel and timers go. */
  stop(): void {
    this.session += 1;
    this.userId = null;
    this.channel?.();
    this.channel = null;
    this.stopOnline?.();
    this.stopOnline = null;
    for (const timer of [this.themeTimer, this.autosaveTimer, this.guardTimer]) if (timer !== null) this.ports.timers.clear(timer);
    this.themeTimer = this.autosaveTimer = this.guardTimer = null;
    this.loading = null;
    this.reloadWanted = false;
    this.touched = null;
    this.heldChanges = null;
  }

  /**
   * What to keep under the user's keys at sign-out: the records never sent, or changed since the
   * cloud last confirmed them, and the theme when its last change is unconfirmed. The stored
   * lists count too, so a sign-out before the load has ended (the working set still empty) keeps
   * them as well.
   */
  unsentRecords(): UnsentWork {
    const userId = this.userId;
    if (!userId) return {};
    const store = this.ports.store;
    const set = this.ports.get();
    const result: UnsentWork = { theme: store.read(userKey('unconfirmed_theme', userId)) !== null };
    for (const kind of KINDS) {
      const stored = store.readJson<unknown>(userKey(kind, userId), [], null);
      const records = new Map<string, Stamped>();
      for (const record of [...(Array.isArray(stored) ? stored : []), ...listOf(set, kind)]) {
        if (typeof record === 'object' && record !== null) records.set(String((record as Stamped).id), record as Stamped);
      }
      const synced = new Set(store.readIdList(userKey(`synced_${kind}`, userId)));
      const deleted = new Set(store.readIdList(userKey(`deleted_${kind}`, userId)));
      const marks = store.readUnconfirmed(kind, userId);
      result[kind] = [...records.entries()]
        .filter(([id]) => !deleted.has(id) && (!synced.has(id) || id in marks))
        .map(([, record]) => record);
    }
    return result;
  }

  private reconnected(): void {
    if (!this.userId || !this.ports.connectivity.online()) return;
    this.log.log('Internet restabelecida. Executando sincronização silenciosa...');
    if (!this.channel) this.openChannel();
    void this.load(true);
  }

  /** Resolves when no load runs and every queued write has ended (tests, benchmarks). */
  async idle(): Promise<void> {
    while (this.loading) await this.loading;
    await this.queue.idle();
  }

  // ---- changes of the working set ---------------------------------------------------------

  /** Applies a change of the working set and everything that follows it. */
  commit(operation: (set: WorkingSet) => WorkingSet, origin: Origin = 'operator'): void {
    const before = this.ports.get();
    this.ports.update(operation);
    this.afterChange(before, this.ports.get(), origin);
  }

  private afterChange(before: WorkingSet, after: WorkingSet, origin: Origin): void {
    const userId = this.userId;
    if (!userId) return;
    for (const kind of KINDS) {
      if (before[kind] === after[kind]) continue;
      const ids = changedIds(listOf(before, kind), listOf(after, kind));
      if (origin === 'operator') {
        this.markUnconfirmed(kind, userId, listOf(after, kind), ids);
        if (this.touched) for (const id of ids) this.touched[kind].add(id);
      }
      if (after.loaded) this.ports.store.writeJson(userKey(kind, userId), after[kind]);
    }
    if (origin === 'operator' && this.touched) {
      if (before.theme !== after.theme) this.touched.theme = true;
      if (before.workingItems !== after.workingItems || before.openScheduleId !== after.openScheduleId) this.touched.items = true;
    }
    const themeChanged = before.theme !== after.theme;
    if (themeChanged && origin === 'operator') this.ports.store.write(userKey('unconfirmed_theme', userId), String(after.theme.clientUpdatedAt ?? 0));
    if (themeChanged && after.loaded) {
      if (this.themeFromCloud) this.themeFromCloud = false;
      else this.ports.store.writeTheme(userId, after.theme, isoTime(this.ports.now()));
    }
    if (after.loaded && (themeChanged || (!before.loaded && after.loaded))) this.restartThemeDebounce();
    const itemsChanged = before.workingItems !== after.workingItems || before.openScheduleId !== after.openScheduleId;
    if (!after.loaded || !after.openScheduleId || !(itemsChanged || themeChanged)) return;
    if (!this.openingGuard) this.restartAutosave();
    // The opening itself (another schedule, its lyrics filled) is no change to save.
    else if (origin === 'operator' && before.openScheduleId === after.openScheduleId) this.changedUnderGuard = true;
  }

  // ---- the operator's cloud writes --------------------------------------------------------

  private current(kind: RecordKind, id: string): Stamped | null {
    return listOf(this.ports.get(), kind).find((record) => String(record.id) === id) ?? null;
  }

  private rowOf(kind: RecordKind, record: Stamped, userId: string, whole: boolean): Row {
    const now = this.ports.now();
    if (kind === 'songs') return songToRow(record as Song, userId, now, whole ? 'whole' : 'ordinary') as unknown as Row;
    if (kind === 'setlists') return setlistToRow(record as Setlist, userId) as unknown as Row;
    return scheduleToRow(record as Schedule, userId, now, whole ? 'whole' : 'compact') as unknown as Row;
  }

  /**
   * Sends the record as it is when its turn comes (nothing when it has been deleted), with its
   * own stamp; marks it synced on success. `message` is logged on failure (null: silent).
   */
  send(kind: RecordKind, id: string | number, options: SendOptions = {}): Promise<void> {
    return this.sendWhenDue(kind, String(id), () => this.current(kind, String(id)), options);
  }

  /**
   * An item of the open schedule edited on the live screen goes to the song table as it is when
   * its turn comes, in the same queue as the library song of that id. Only ids the table keeps
   * go there.
   */
  sendItem(id: ItemId): Promise<void> {
    if (!isSongTableId(id)) return Promise.resolve();
    const text = String(id);
    const item = () => (this.ports.get().workingItems.find((candidate) => String(candidate.id) === text) as Stamped | undefined) ?? null;
    return this.sendWhenDue('songs', text, item, { message: SONG_SAVE_MESSAGE });
  }

  private sendWhenDue(kind: RecordKind, id: string, find: () => Stamped | null, options: SendOptions): Promise<void> {
    const backend = this.ports.backend;
    const userId = this.userId;
    const key = `${kind}:${id}`;
    if (!backend || !userId) return Promise.resolve();
    const session = this.session;
    return this.queue.enqueue(key, async () => {
      if (session !== this.session) return;
      const record = find();
      if (!record) return;
      const answer = await backend.upsert(TABLE_OF[kind], this.rowOf(kind, record, userId, options.whole ?? false));
      if (answer.error) {
        if (options.message !== null) this.log.error(options.message ?? 'Erro ao salvar no Supabase:', answer.error.message);
        return;
      }
      if (options.markSynced !== false) this.ports.store.addId(userKey(`synced_${kind}`, userId), id);
      this.confirmed(kind, id, record.updatedAt);
    });
  }

  /** The operator changed `ids` of `records`: unsent until the cloud holds their new stamps. */
  private markUnconfirmed(kind: RecordKind, userId: string, records: readonly Stamped[], ids: readonly string[]): void {
    const changed = new Set(ids);
    const present = records.filter((record) => changed.has(String(record.id)));
    if (present.length === 0) return;
    const marks = this.ports.store.readUnconfirmed(kind, userId);
    for (const record of present) marks[String(record.id)] = record.updatedAt ?? null;
    this.ports.store.writeUnconfirmed(kind, userId, marks);
  }

  /** Forgets the marks for which `settled` holds. */
  private settleMarks(kind: RecordKind, userId: string, settled: (id: string, stamp: string | null) => boolean): void {
    const marks = this.ports.store.readUnconfirmed(kind, userId);
    const kept = Object.fromEntries(Object.entries(marks).filter(([id, stamp]) => !settled(id, stamp)));
    if (Object.keys(kept).length !== Object.keys(marks).length) this.ports.store.writeUnconfirmed(kind, userId, kept);
  }

  /** The cloud holds `id` stamped `stamp`: a change stamped no later is sent. */
  private heldByCloud(kind: RecordKind, userId: string, id: string, stamp: unknown): void {
    this.settleMarks(kind, userId, (marked, marking) => marked === id && !isLater(marking, stamp));
  }

  private confirmed(kind: RecordKind, id: string, stamp: string | undefined): void {
    if (!this.userId) return;
    this.heldByCloud(kind, this.userId, id, stamp);
    this.ports.store.forgetRemoved(kind, this.userId, id, this.ports.now());
  }

  /** Deletes a record: hidden at once, a tombstone until the cloud confirms, then remembered. */
  delete(kind: RecordKind, id: string | number, options: { whenOffline?: 'wait' } = {}): Promise<void> {
    const text = String(id);
    const record = this.current(kind, text);
    this.commit((set) => removeRecord(set, kind, text));
    const userId = this.userId;
    if (!userId) return Promise.resolve();
    const now = this.ports.now();
    this.settleMarks(kind, userId, (marked) => marked === text);
    this.ports.store.addId(userKey(`deleted_${kind}`, userId), text);
    this.ports.store.rememberRemoved(kind, userId, { id: text, deletedAt: nextStamp(now, record?.updatedAt), confirmedAt: now }, now);
    this.queue.cancel(`${kind}:${text}`);
    if (options.whenOffline === 'wait' && !this.ports.connectivity.online()) return Promise.resolve();
    return this.deleteInCloud(kind, text, DELETE_MESSAGES[kind]);
  }

  private deleteInCloud(kind: RecordKind, id: string, message: string | null): Promise<void> {
    const backend = this.ports.backend;
    const userId = this.userId;
    if (!backend || !userId) return Promise.resolve();
    return this.queue.enqueue(`${kind}:${id}`, async () => {
      const answer = await backend.remove(TABLE_OF[kind], id);
      if (answer.error) {
        if (message) this.log.error(message, answer.error.message);
        return;
      }
      this.ports.store.removeId(userKey(`deleted_${kind}`, userId), id);
      const key = userKey(kind, userId);
      const stored = this.ports.store.readJson<unknown>(key, null, CACHE_MESSAGES[kind]);
      if (Array.isArray(stored) && stored.some((entry) => String((entry as Stamped)?.id) === id)) {
        this.ports.store.writeJson(key, stored.filter((entry) => String((entry as Stamped)?.id) !== id));
      }
    });
  }

  /**
   * A schedule now lives at `path` (saved, exported or imported there). The record's stamp does
   * not move, so no other device takes it for an edit; the cloud row gets the path only.
   */
  recordFilePath(id: string, path: string): void {
    this.commit((set) => ({
      ...set,
      schedules: set.schedules.map((schedule) => (schedule.id === id ? { ...schedule, localFilePath: path } : schedule)),
    }), 'system');
    const schedule = this.current('schedules', id) as Schedule | null;
    const backend = this.ports.backend;
    if (!backend || !this.userId || !schedule || schedule.isLocal || !this.ports.connectivity.online()) return;
    void this.queue.enqueue(`schedules:${id}`, async () => {
      const answer = await backend.updateFilePath(id, path);
      if (answer.error) this.log.warn('Erro ao atualizar localFilePath no Supabase:', answer.error.message);
    });
  }

  /**
   * A record comes back from outside (a file import) on purpose: its tombstone and remembered
   * deletion go, or the next load would delete it again.
   */
  forgetDeletion(kind: RecordKind, id: string): void {
    const userId = this.userId;
    if (!userId) return;
    this.ports.store.removeId(userKey(`deleted_${kind}`, userId), id);
    this.ports.store.forgetRemoved(kind, userId, id, this.ports.now());
  }

  /** A schedule is being opened: no autosave until its lyrics are filled, then one more second. */
  openingStarted(): void {
    this.openingGuard = true;
    this.changedUnderGuard = false;
    if (this.guardTimer !== null) this.ports.timers.clear(this.guardTimer);
    this.guardTimer = null;
  }

  openingFinished(): void {
    if (this.guardTimer !== null) this.ports.timers.clear(this.guardTimer);
    this.guardTimer = this.ports.timers.set(() => {
      this.guardTimer = null;
      this.openingGuard = false;
      if (this.changedUnderGuard) this.restartAutosave();
      this.changedUnderGuard = false;
    }, OPENING_GUARD_MS);
  }

  // ---- timers -----------------------------------------------------------------------------

  /** Restarts a quiet-period timer; it does nothing once its sign-in has ended. */
  private restartTimer(slot: 'themeTimer' | 'autosaveTimer', ms: number, run: () => Promise<void>): void {
    if (this[slot] !== null) this.ports.timers.clear(this[slot]);
    const session = this.session;
    this[slot] = this.ports.timers.set(() => {
      this[slot] = null;
      if (session === this.session) void run();
    }, ms);
  }

  private restartThemeDebounce(): void {
    this.restartTimer('themeTimer', THEME_DEBOUNCE_MS, () => this.syncTheme());
  }

  private async syncTheme(): Promise<void> {
    const backend = this.ports.backend;
    const userId = this.userId;
    if (!backend || !userId) return;
    const session = this.session;
    try {
      const answer = await backend.selectSettings(userId);
      if (answer.error || session !== this.session) return;
      const current = this.ports.get().theme;
      const settings = answer.data ? rowToSettings(answer.data) : null;
      if (settings) this.themeHeldByCloud(userId, settings.theme.clientUpdatedAt);
      if (answer.data && JSON.stringify(answer.data.theme) === JSON.stringify(current)) return;
      if (settings && (settings.theme.clientUpdatedAt ?? 0) > (current.clientUpdatedAt ?? 0)) {
        this.adoptTheme(userId, settings.theme, settings.updatedAt ?? isoTime(this.ports.now()));
        return;
      }
      const written = await backend.upsert(SETTINGS_TABLE, { user_id: userId, theme: current, updated_at: isoTime(this.ports.now()) });
      if (written.error) this.log.error('Erro ao sincronizar tema com debounce:', written.error.message);
      else this.themeHeldByCloud(userId, current.clientUpdatedAt);
    } catch (error) {
      this.log.error('Erro ao sincronizar tema com debounce:', error);
    }
  }

  /** The cloud holds a theme stamped `clientUpdatedAt`: a change here stamped no later is sent. */
  private themeHeldByCloud(userId: string, clientUpdatedAt: number | undefined): void {
    const key = userKey('unconfirmed_theme', userId);
    const mark = this.ports.store.read(key);
    if (mark !== null && !(Number(mark) > (clientUpdatedAt ?? 0))) this.ports.store.remove(key);
  }

  private adoptTheme(userId: string, theme: WorkingSet['theme'], updatedAt: string): void {
    this.ports.store.writeTheme(userId, theme, updatedAt);
    if (this.ports.get().theme === theme) return;
    this.themeFromCloud = true;
    this.commit((set) => ({ ...set, theme }), 'cloud');
  }

  private restartAutosave(): void {
    this.restartTimer('autosaveTimer', AUTOSAVE_MS, () => this.autosave());
  }

  private autosave(): Promise<void> {
    const backend = this.ports.backend;
    const userId = this.userId;
    const open = openSchedule(this.ports.get());
    if (!backend || !userId || !open) return Promise.resolve();
    return this.queue.enqueue(`schedules:${open.id}`, async () => {
      const set = this.ports.get();
      const schedule = openSchedule(set);
      if (!schedule || schedule.id !== open.id) return;
      const stamp = await backend.selectStamp(SCHEDULES_TABLE, schedule.id);
      if (!stamp.error && stamp.data && isLater(stamp.data.updated_at, schedule.updatedAt ?? 0)) return;
      const row = scheduleToRow({ ...schedule, songs: set.workingItems }, userId, this.ports.now(), 'compact');
      const answer = await backend.upsert(SCHEDULES_TABLE, row as unknown as Row);
      if (answer.error) this.log.error('Erro no autosave da programação:', answer.error.message);
      else this.confirmed('schedules', schedule.id, schedule.updatedAt);
    });
  }

  // ---- realtime ---------------------------------------------------------------------------

  private openChannel(): void {
    const backend = this.ports.backend;
    const userId = this.userId;
    if (!backend || !userId || this.channel) return;
    this.channel = backend.subscribe(userId, (change) => this.received(change));
  }

  private received(change: RowChange): void {
    const userId = this.userId;
    if (!userId) return;
    // Changes that arrive while a load runs apply after it, over what it decided.
    if (this.heldChanges) {
      this.heldChanges.push(change);
      return;
    }
    const now = this.ports.now();
    const store = this.ports.store;
    const context = {
      tombstones: {
        songs: store.readIdList(userKey('deleted_songs', userId)),
        setlists: store.readIdList(userKey('deleted_setlists', userId)),
        schedules: store.readIdList(userKey('deleted_schedules', userId)),
      },
      removed: {
        songs: new Map(store.readRemoved('songs', userId, now).map((entry) => [entry.id, entry])),
        setlists: new Map(store.readRemoved('setlists', userId, now).map((entry) => [entry.id, entry])),
        schedules: new Map(store.readRemoved('schedules', userId, now).map((entry) => [entry.id, entry])),
      },
      now,
    };
    if (change.table === SETTINGS_TABLE && change.event !== 'DELETE') this.themeHeldByCloud(userId, rowToSettings(change.row).theme.clientUpdatedAt);
    const outcome: RealtimeOutcome = applyRowChange(this.ports.get(), change, context);
    if (outcome.adoptedTheme) this.themeFromCloud = true;
    if (outcome.set !== this.ports.get()) this.commit(() => outcome.set, 'cloud');
    if (outcome.adoptedTheme) store.writeTheme(userId, outcome.adoptedTheme.theme, outcome.adoptedTheme.updatedAt);
    if (outcome.synced) {
      store.addId(userKey(`synced_${outcome.synced.kind}`, userId), outcome.synced.id);
      if (!outcome.writeBack) this.heldByCloud(outcome.synced.kind, userId, outcome.synced.id, change.row.updated_at);
      if (context.removed[outcome.synced.kind].has(outcome.synced.id)) store.forgetRemoved(outcome.synced.kind, userId, outcome.synced.id, now);
    }
    if (outcome.writeBack) void this.send(outcome.writeBack.kind, outcome.writeBack.id, { message: null, whole: true });
    if (outcome.deleteAgain) void this.deleteInCloud(outcome.deleteAgain.kind, outcome.deleteAgain.id, null);
    if (outcome.itemsReplaced) this.ports.fillLyrics?.('Erro ao pré-carregar letra do Realtime:', true);
  }

  // ---- the full load ----------------------------------------------------------------------

  /** The full load; one at a time: a load asked while one runs runs once after it, silently. */
  load(silent: boolean): Promise<void> {
    if (this.loading) {
      this.reloadWanted = true;
      return this.loading;
    }
    const run = this.runLoad(silent).finally(() => {
      if (this.loading === run) this.loading = null;
      if (this.reloadWanted && this.userId) {
        this.reloadWanted = false;
        void this.load(true);
      }
    });
    this.loading = run;
    return run;
  }

  private async runLoad(silent: boolean): Promise<void> {
    const userId = this.userId;
    if (!userId) return;
    const session = this.session;
    const stale = () => session !== this.session;
    this.touched = noneTouched();
    this.heldChanges = [];
    if (!silent) this.commit((set) => ({ ...set, syncing: true }), 'system');
    const local = this.ports.store.readUserData(userId, this.ports.now());
    try {
      if (!this.ports.connectivity.online() || !this.ports.backend) {
        if (!stale()) this.fallback(local);
      } else {
        await this.cloudLoad(userId, local, stale);
      }
    } catch (error) {
      this.log.warn('Falha ao sincronizar com o banco, aplicando fallback local:', error);
      if (!stale()) this.fallback(local);
    } finally {
      if (!stale()) {
        this.commit((set) => ({ ...set, loaded: true, syncing: false }), 'system');
        const held = this.heldChanges ?? [];
        this.touched = null;
        this.heldChanges = null;
        for (const change of held) this.received(change);
      }
    }
  }

  private fallback(local: UserData): void {
    const touched = this.touched ?? noneTouched();
    this.commit((set) => {
      const songs = protect(ensureUniqueIds([...local.songs], this.ports.now()), set.songs, touched.songs);
      const setlists = protect(local.setlists, set.setlists, touched.setlists);
      const schedules = protect(local.schedules, set.schedules, touched.schedules);
      return this.applyLoaded(set, { songs, setlists, schedules, theme: local.theme, recent: local.recent }, touched);
    }, 'system');
  }

  private applyLoaded(
    set: WorkingSet,
    loaded: Pick<WorkingSet, 'songs' | 'setlists' | 'schedules' | 'theme' | 'recent'>,
    touched: Touched,
  ): WorkingSet {
    let workingItems = set.workingItems;
    if (set.openScheduleId && !touched.items) {
      const merged = loaded.schedules.find((schedule) => schedule.id === set.openScheduleId);
      workingItems = ensureUniqueIds([...(merged?.songs ?? openSchedule(set)?.songs ?? [])], this.ports.now());
    }
    return {
      ...set,
      songs: loaded.songs,
      setlists: loaded.setlists,
      schedules: loaded.schedules,
      theme: touched.theme ? set.theme : loaded.theme,
      recent: loaded.recent,
      workingItems,
    };
  }

  private async readKind(userId: string, kind: RecordKind): Promise<Row[]> {
    const answer = await this.ports.backend!.selectOwned(TABLE_OF[kind], userId);
    if (answer.error) throw new Error(answer.error.message);
    return answer.data ?? [];
  }

  private async cloudLoad(userId: string, local: UserData, stale: () => boolean): Promise<void> {
    const backend = this.ports.backend!;
    const store = this.ports.store;
    // Public-key reads answer [] without an error: without a live session of this user the
    // reconciliation would take the whole library for deleted elsewhere.
    if ((await backend.liveUserId()) !== userId) throw new Error('sessão indisponível');
    const now = this.ports.now();
    const setlistRows = await this.readKind(userId, 'setlists');
    const scheduleRows = await this.readKind(userId, 'schedules');
    const songRows = await this.readKind(userId, 'songs');
    const cloud = {
      setlists: setlistRows.map(rowToSetlist),
      schedules: filterValidSchedules(scheduleRows.map(rowToSchedule), now),
      songs: expireCachedLyrics(songRows.map(rowToSong), now).filter((song) => !song.type || song.type === 'lyrics'),
    };
    const synced = {
      setlists: store.uniteSynced('setlists', userId, setlistRows.map((row) => String(row.id))),
      schedules: store.uniteSynced('schedules', userId, scheduleRows.map((row) => String(row.id))),
      songs: store.uniteSynced('songs', userId, cloud.songs.map((song) => String(song.id))),
    };
    const localLists = { setlists: local.setlists, schedules: local.storedSchedules, songs: local.songs };
    const results = {} as Record<RecordKind, KindResult<Stamped>>;
    for (const kind of KINDS) {
      results[kind] = reconcileKind<Stamped>({
        cloud: cloud[kind],
        local: localLists[kind],
        tombstones: local.deleted[kind],
        synced: synced[kind],
        removed: store.readRemoved(kind, userId, now),
        cloudWins: kind === 'songs' ? (c, l) => keepLocalOnlyFields(c as Song, l as Song) : undefined,
      });
    }
    for (const kind of KINDS) {
      const result = results[kind];
      for (const id of result.restored) store.forgetRemoved(kind, userId, id, now);
      for (const id of result.newer) this.ports.timers.set(() => void this.send(kind, id, { message: NEWER_MESSAGES[kind], whole: true, markSynced: false }), NEWER_UPLOAD_MS);
      for (const id of result.fresh) this.ports.timers.set(() => void this.send(kind, id, { message: null, whole: true, markSynced: false }), FRESH_UPLOAD_MS);
      for (const id of result.deleteAgain) void this.deleteInCloud(kind, id, null);
      for (const id of local.deleted[kind]) void this.deleteInCloud(kind, id, null);
    }

    const settingsAnswer = await backend.selectSettings(userId);
    if (settingsAnswer.error) throw new Error(settingsAnswer.error.message);
    let theme = local.theme;
    if (settingsAnswer.data) {
      const settings = rowToSettings(settingsAnswer.data);
      this.themeHeldByCloud(userId, settings.theme.clientUpdatedAt);
      // An offline theme change made here is newer than the row: keep it, the debounce sends it.
      if ((settings.theme.clientUpdatedAt ?? 0) >= (local.theme.clientUpdatedAt ?? 0)) {
        theme = normaliseTheme(settings.theme);
        store.writeTheme(userId, theme, settings.updatedAt ?? isoTime(now));
      }
    }
    if (stale()) return;

    const touched = this.touched ?? noneTouched();
    this.commit((set) => {
      const songs = protect(ensureUniqueIds([...(results.songs.merged as Song[])], now), set.songs, touched.songs);
      const setlists = protect(results.setlists.merged as Setlist[], set.setlists, touched.setlists);
      const schedules = protect(results.schedules.merged as Schedule[], set.schedules, touched.schedules);
      if (theme !== set.theme && !touched.theme) this.themeFromCloud = true;
      return this.applyLoaded(set, { songs, setlists, schedules, theme, recent: local.recent }, touched);
    }, 'cloud');
    this.themeFromCloud = false;
    const set = this.ports.get();
    for (const kind of KINDS) {
      store.writeJson(userKey(kind, userId), set[kind]);
      // Marks of records gone from the library, or whose stamp the cloud now holds, are settled.
      const held = new Set(listOf(set, kind).map((record) => String(record.id)));
      const cloudStamps = new Map(cloud[kind].map((record) => [String(record.id), record.updatedAt]));
      this.settleMarks(kind, userId, (id, stamp) => !held.has(id) || (cloudStamps.has(id) && !isLater(stamp, cloudStamps.get(id))));
    }
  }
}

function removeRecord(set: WorkingSet, kind: RecordKind, id: string): WorkingSet {
  if (kind === 'songs') return { ...set, songs: set.songs.filter((song) => String(song.id) !== id) };
  if (kind === 'setlists') return { ...set, setlists: set.setlists.filter((setlist) => setlist.id !== id) };
  const closing = set.openScheduleId === id;
  return {
    ...set,
    schedules: set.schedules.filter((schedule) => schedule.id !== id),
    ...(closing ? { openScheduleId: null, workingItems: [], selectedItemId: null } : {}),
  };
}

const DELETE_MESSAGES: Record<RecordKind, string> = {
  songs: 'Erro ao deletar música no Supabase:',
  setlists: 'Erro ao deletar setlist no Supabase:',
  schedules: 'Erro ao deletar programação no Supabase:',
};
const CACHE_MESSAGES: Record<RecordKind, string> = {
  songs: 'Erro ao limpar música do cache local:',
  setlists: 'Erro ao limpar setlist do cache local:',
  schedules: 'Erro ao limpar schedule do cache local:',
};
const NEWER_MESSAGES: Record<RecordKind, string> = {
  songs: 'Erro ao sincronizar música conciliada mais recente:',
  setlists: 'Erro ao sincronizar setlist conciliada mais recente:',
  schedules: 'Erro ao sincronizar programação conciliada mais recente:',
};

