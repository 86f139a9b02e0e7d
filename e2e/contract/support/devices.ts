// Simulated computers for the synchronisation tests: each one the program's own library slice
// and sync engine, a real supabase-js client with its own kept session, its own local store and
// its own clock skew, behind a link the test can cut: announced offline (the platform says so),
// a silent cut (requests fail, nothing is announced), or a cut after forwarding a request (the
// backend did it, the device hears an error: a half-finished upload).
import { createClient } from '@supabase/supabase-js';
import { createStore } from 'zustand/vanilla';
import { librarySlice, type LibraryActions } from '../../../src/data/library/librarySlice';
import { LocalStore } from '../../../src/data/localStore/localStore';
import { memoryStorage, type KeyValueStorage } from '../../../src/data/localStore/storage';
import { supabaseSyncBackend, type Answer, type SyncBackend } from '../../../src/data/sync/syncBackend';
import type { WorkingSet } from '../../../src/data/sync/workingSet';
import { sleep, type Backend } from './backend';

export type LinkState = 'up' | 'announced' | 'silent' | 'halfway';

const CUT: Answer<never> = { data: null, error: { message: 'Failed to fetch' } };

function behindLink(inner: SyncBackend, link: { state: LinkState }, timings: Timings): SyncBackend {
  const request = <A extends unknown[], T>(call: (...args: A) => Promise<Answer<T>>) =>
    async (...args: A): Promise<Answer<T>> => {
      if (link.state === 'announced' || link.state === 'silent') return CUT;
      const answer = await call(...args);
      timings.lastAnswerAt = performance.now();
      return link.state === 'halfway' ? CUT : answer;
    };
  return {
    liveUserId: () => inner.liveUserId(),
    selectOwned: request(inner.selectOwned),
    selectSettings: request(inner.selectSettings),
    selectStamp: request(inner.selectStamp),
    upsert: request(inner.upsert),
    insert: request(inner.insert),
    remove: request(inner.remove),
    upload: request(inner.upload),
    updateFilePath: request(inner.updateFilePath),
    subscribe: (userId, onChange) => inner.subscribe(userId, (change) => link.state === 'up' && onChange(change)),
  };
}

export interface Timings {
  /** When the last backend answer arrived (performance.now()). */
  lastAnswerAt: number;
  /** When the loaded flag was last set. */
  loadedAt: number;
}

export interface Device {
  timings: Timings;
  name: string;
  skewMs: number;
  link: { state: LinkState };
  storage: KeyValueStorage;
  actions: LibraryActions;
  state(): WorkingSet;
  now(): number;
  setLink(state: LinkState): void;
  /** Quits and starts again over the same store and kept session. */
  restart(): Promise<void>;
  stop(): void;
}

export async function startDevice(backend: Backend, name: string, skewMs: number, email: string, password: string): Promise<Device> {
  const storage = memoryStorage();
  const sessionStorage = memoryStorage();
  const link = { state: 'up' as LinkState };
  const onlineListeners = new Set<() => void>();
  const now = () => Date.now() + skewMs;
  const client = createClient(backend.url, backend.anonKey, {
    auth: {
      persistSession: true,
      autoRefreshToken: false,
      detectSessionInUrl: false,
      storageKey: `sb-${name}`,
      storage: { getItem: (k) => sessionStorage.getItem(k), setItem: (k, v) => sessionStorage.setItem(k, v), removeItem: (k) => sessionStorage.removeItem(k) },
    },
    realtime: { transport: globalThis.WebSocket },
  });
  const signIn = await client.auth.signInWithPassword({ email, password });
  if (signIn.error) throw new Error(signIn.error.message);
  const session = { user: { id: signIn.data.user!.id, email } };
  const timings: Timings = { lastAnswerAt: 0, loadedAt: 0 };
  const sync = behindLink(supabaseSyncBackend(client), link, timings);

  let actions: LibraryActions;
  let state: () => WorkingSet;
  async function boot() {
    const store = createStore<{ library: WorkingSet }>()(() => ({ library: librarySlice.initial }));
    state = () => store.getState().library;
    store.subscribe((shape, previous) => {
      if (shape.library.loaded && !previous.library.loaded) timings.loadedAt = performance.now();
    });
    actions = librarySlice.actions(
      { get: state, update: (operation) => store.setState((shape) => ({ library: operation(shape.library) })), now },
      {
        resources: async () => ({
          backend: sync,
          store: new LocalStore(storage, { log: { error: () => {}, warn: () => {}, log: () => {} } }),
          connectivity: {
            online: () => link.state !== 'announced',
            onOnline: (callback) => {
              onlineListeners.add(callback);
              return () => onlineListeners.delete(callback);
            },
          },
        }),
      },
    );
    await actions.sessionChanged(session);
  }
  await boot();

  const device: Device = {
    name,
    skewMs,
    link,
    timings,
    storage,
    get actions() {
      return actions;
    },
    state: () => state(),
    now,
    setLink(next) {
      const wasAnnounced = link.state === 'announced';
      link.state = next;
      if (wasAnnounced && next !== 'announced') for (const listener of [...onlineListeners]) listener();
    },
    async restart() {
      await actions.sessionChanged(null);
      await boot();
    },
    stop() {
      void actions.sessionChanged(null);
      client.removeAllChannels();
    },
  };
  return device;
}

/** Heals every link and waits for quiet, with a last reconnection load on each device to catch what realtime missed while cut. */
export async function settle(devices: Device[]) {
  for (const device of devices) device.setLink('up');
  await sleep(2500);
  for (const device of devices) await device.actions.idle();
  for (const device of devices) {
    device.setLink('announced');
    device.setLink('up');
    await device.actions.idle();
  }
  await sleep(2500);
  for (const device of devices) await device.actions.idle();
}
