// Starts the built `hinova-server` on a free loopback port with a fresh data folder, and makes
// unmodified supabase-js clients for it. Every test file starts its own server and stops it
// afterwards, so files never share accounts or rows.
import { spawn, type ChildProcess } from 'node:child_process';
import { existsSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { createInterface } from 'node:readline';
import { createClient, type RealtimeChannel, type SupabaseClient } from '@supabase/supabase-js';
import WebSocket from 'ws';

export interface Backend {
  url: string;
  anonKey: string;
  /** The phone remote's LAN listener, when started with --remote-listen. */
  remoteUrl?: string;
  dataDir: string;
  /** Lines the server wrote to stderr (confirmation links, errors). */
  stderr: string[];
  /** The server's process id, and whether that process still runs. */
  pid: number;
  running(): boolean;
  stop(): Promise<void>;
}

function serverBinary(): string {
  const binary = process.env.HINOVA_SERVER_BIN ?? resolve('build/server/hinova-server');
  if (!existsSync(binary)) {
    throw new Error(`hinova-server não encontrado em ${binary}; compile com cmake ou defina HINOVA_SERVER_BIN`);
  }
  return binary;
}

export async function startBackend(extraArgs: string[] = []): Promise<Backend> {
  const dataDir = mkdtempSync(join(tmpdir(), 'hinova-contract-'));
  const child: ChildProcess = spawn(serverBinary(), ['--data-dir', dataDir, '--port', '0', ...extraArgs], {
    stdio: ['ignore', 'pipe', 'pipe'],
  });
  const stderr: string[] = [];
  createInterface({ input: child.stderr! }).on('line', (line) => stderr.push(line));

  const first = await new Promise<string>((resolveLine, reject) => {
    const timer = setTimeout(() => reject(new Error('hinova-server não respondeu em 10 s')), 10_000);
    createInterface({ input: child.stdout! }).once('line', (line) => {
      clearTimeout(timer);
      resolveLine(line);
    });
    child.once('exit', (code) => {
      clearTimeout(timer);
      reject(new Error(`hinova-server saiu com código ${code}: ${stderr.join('\n')}`));
    });
  });
  const report = JSON.parse(first) as { url: string; anon_key: string; remote_url?: string };
  const { url, anon_key: anonKey, remote_url: remoteUrl } = report;

  return {
    url,
    anonKey,
    remoteUrl,
    dataDir,
    stderr,
    pid: child.pid!,
    running: () => child.exitCode === null && child.signalCode === null,
    async stop() {
      if (child.exitCode === null) {
        const exited = new Promise((done) => child.once('exit', done));
        child.kill('SIGTERM');
        await exited;
      }
      rmSync(dataDir, { recursive: true, force: true });
    },
  };
}

export interface ClientOptions {
  vsn?: string;
  /** Another address of the same backend (its LAN listener); the loopback one by default. */
  url?: string;
  /** The address the client's sockets come from, to play a device of its own on the network. */
  localAddress?: string;
}

/** A realtime transport whose sockets leave from `localAddress`. */
function boundSocket(localAddress: string): typeof globalThis.WebSocket {
  class BoundSocket extends WebSocket {
    constructor(url: string | URL, protocols?: string | string[]) {
      super(url, protocols, { localAddress });
    }
  }
  return BoundSocket as unknown as typeof globalThis.WebSocket;
}

/** A client as a window of the app (or the phone page) makes it, minus the browser storage. */
export function newClient(backend: Backend, options: ClientOptions = {}): SupabaseClient {
  const transport = options.localAddress ? boundSocket(options.localAddress) : globalThis.WebSocket;
  return createClient(options.url ?? backend.url, backend.anonKey, {
    auth: { persistSession: false, autoRefreshToken: false, detectSessionInUrl: false },
    realtime: { transport, ...(options.vsn ? { vsn: options.vsn } : {}) },
  });
}

let counter = 0;
export function uniqueEmail(prefix = 'user'): string {
  counter += 1;
  return `${prefix}.${process.pid}.${Date.now()}.${counter}@example.com`;
}

/** A signed-in client for a fresh account. */
export async function signedInClient(backend: Backend, options: { vsn?: string } = {}) {
  const client = newClient(backend, options);
  const email = uniqueEmail();
  const { data, error } = await client.auth.signUp({ email, password: 'senha-forte-1' });
  if (error || !data.session || !data.user) throw new Error(`cadastro falhou: ${error?.message}`);
  return { client, email, userId: data.user.id };
}

/** Resolves when `predicate` holds, polling every 20 ms; rejects after `ms`. */
export async function waitFor(predicate: () => boolean, ms = 5000, what = 'condição'): Promise<void> {
  const started = Date.now();
  while (!predicate()) {
    if (Date.now() - started > ms) throw new Error(`tempo esgotado esperando ${what}`);
    await new Promise((r) => setTimeout(r, 20));
  }
}

export function sleep(ms: number): Promise<void> {
  return new Promise((r) => setTimeout(r, ms));
}

/** Subscribes `channel`, resolving on SUBSCRIBED and rejecting on an error or a timeout. */
export function subscribe(channel: RealtimeChannel): Promise<void> {
  return new Promise((resolve, reject) => {
    channel.subscribe((status, error) => {
      if (status === 'SUBSCRIBED') resolve();
      if (status === 'CHANNEL_ERROR' || status === 'TIMED_OUT') reject(error ?? new Error(status));
    });
  });
}
