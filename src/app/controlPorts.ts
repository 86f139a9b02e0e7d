// The real ports of the control window's account and library: the window's backend client, the
// local store of this page and the platform's connectivity. Made once per window.
import { isShell } from '../platform/bridge';
import { resolveBackendAddress, windowConnection, type BackendConnection } from '../data/backend/backendClient';
import { accountSessionCheck } from '../data/account/session';
import { pageLocalStore } from '../data/localStore/pageStore';
import { memoryStorage, webStorage, type KeyValueStorage } from '../data/localStore/storage';
import { markBuild, purgeOnce } from '../data/localStore/deviceKeys';
import { supabaseSyncBackend } from '../data/sync/syncBackend';
import type { LibraryResources } from '../data/library/librarySlice';
import type { Connectivity } from '../data/sync/syncEngine';
import type { SessionCheck } from '../data/sessionCheck';
import { notify } from '../lib/ui/toast';

export function pageWebStorage(): KeyValueStorage {
  try {
    return webStorage(window.localStorage);
  } catch {
    return memoryStorage();
  }
}

const LOOPBACK = /^(127\.\d+\.\d+\.\d+|localhost|\[::1\])$/;

/** Online per the platform; a backend on this computer is always reachable. */
export function connectivityFor(url: string | null): Connectivity {
  const loopback = url !== null && LOOPBACK.test(new URL(url).hostname);
  return {
    online: () => loopback || navigator.onLine,
    onOnline(callback) {
      window.addEventListener('online', callback);
      return () => window.removeEventListener('online', callback);
    },
  };
}

export interface ControlServices {
  storage: KeyValueStorage;
  connection(): Promise<BackendConnection | null>;
  checkSession: SessionCheck;
  libraryResources(): Promise<LibraryResources>;
}

export function controlServices(): ControlServices {
  const storage = pageWebStorage();
  let connecting: Promise<BackendConnection | null> | null = null;
  const connection = () =>
    (connecting ??= resolveBackendAddress(storage).then(
      (address) => (address ? windowConnection(address) : null),
      () => null,
    ));
  return {
    storage,
    connection,
    checkSession: accountSessionCheck({ connection, storage }),
    async libraryResources() {
      const [store, connected] = await Promise.all([
        pageLocalStore({ onWriteFailure: () => notify.error('Não foi possível salvar no armazenamento local deste computador.') }),
        connection(),
      ]);
      return {
        store,
        backend: connected ? supabaseSyncBackend(connected.client) : null,
        connectivity: connectivityFor(connected?.address.url ?? null),
      };
    },
  };
}

/**
 * Before the control window draws: the one-time purge of an older build's keys (reloading when it
 * removed any), then the build marker. The purge goes first so that a clean device, which has no
 * keys yet, never reloads.
 */
export function prepareControlStorage(): boolean {
  const storage = pageWebStorage();
  if (purgeOnce(storage)) {
    window.location.reload();
    return false;
  }
  markBuild(storage, isShell());
  return true;
}
