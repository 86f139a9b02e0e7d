// One backend for a whole test file: started before its first test and stopped after its last,
// once every client the file made through it has left its channels (a channel still joined would
// keep reconnecting to the stopped server and outlive the file).
import { afterAll, beforeAll } from 'vitest';
import type { SupabaseClient } from '@supabase/supabase-js';
import { newClient, signedInClient, startBackend, type Backend, type ClientOptions } from './backend';

export interface FileBackend {
  /** The running backend (read it inside tests and hooks, not at the file's top level). */
  readonly backend: Backend;
  /** An anonymous client, removed at the end of the file. */
  client(options?: ClientOptions): SupabaseClient;
  /** A client signed in to a fresh account, removed at the end of the file. */
  signedIn(options?: { vsn?: string }): ReturnType<typeof signedInClient>;
  /** Hands a client made elsewhere to the end-of-file clean-up. */
  keep(client: SupabaseClient): SupabaseClient;
}

export function backendForFile(extraArgs: string[] = []): FileBackend {
  let started: Backend | undefined;
  const clients: SupabaseClient[] = [];
  beforeAll(async () => {
    started = await startBackend(extraArgs);
  });
  afterAll(async () => {
    for (const client of clients) await client.removeAllChannels();
    await started?.stop();
  });
  const handle: FileBackend = {
    get backend() {
      if (!started) throw new Error('backend ainda não iniciado: use-o dentro dos testes');
      return started;
    },
    client: (options) => handle.keep(newClient(handle.backend, options)),
    async signedIn(options) {
      const signed = await signedInClient(handle.backend, options);
      handle.keep(signed.client);
      return signed;
    },
    keep(client) {
      clients.push(client);
      return client;
    },
  };
  return handle;
}
