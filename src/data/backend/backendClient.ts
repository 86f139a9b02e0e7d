// The one backend client of this window (unmodified supabase-js). Its address and key: the
// hosted project saved in the settings, else the embedded backend of the desktop program (or,
// in a plain browser, the address a test page hands over). Each backend keeps its session under
// a key made from its whole origin: the client's own key keeps only the first part of the host
// name, so two backends on 127.0.0.1 would share, and overwrite, one session.
import { createClient, type SupabaseClient } from '@supabase/supabase-js';
import { serviceAddresses, type BackendAddress } from '../serviceAddresses';
import type { KeyValueStorage } from '../localStore/storage';
import { readSavedProject } from './projectSettings';

export interface BackendConnection {
  client: SupabaseClient;
  address: BackendAddress;
  /** Where the client keeps its session in web storage. */
  sessionKey: string;
}

export function sessionKeyFor(url: string): string {
  const { protocol, host, pathname } = new URL(url);
  const origin = `${protocol}${host}${pathname}`.toLowerCase().replace(/[^a-z0-9]+/g, '-').replace(/^-|-$/g, '');
  return `sb-${origin}-auth-token`;
}

export function connect(address: BackendAddress, options: { storage?: Storage } = {}): BackendConnection {
  const sessionKey = sessionKeyFor(address.url);
  const client = createClient(address.url, address.anonKey, {
    auth: { storageKey: sessionKey, persistSession: true, autoRefreshToken: true, detectSessionInUrl: false, storage: options.storage },
  });
  return { client, address, sessionKey };
}

/** The saved hosted project, else the run's own backend; null when neither is known. */
export async function resolveBackendAddress(storage: KeyValueStorage): Promise<BackendAddress | null> {
  return readSavedProject(storage) ?? (await serviceAddresses()).backend;
}

let current: BackendConnection | null = null;

/** The window's client for `address`, made once; another address replaces it. */
export function windowConnection(address: BackendAddress): BackendConnection {
  if (!current || current.address.url !== address.url || current.address.anonKey !== address.anonKey) {
    current?.client.removeAllChannels();
    current = connect(address);
  }
  return current;
}
