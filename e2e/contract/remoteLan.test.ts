// The phone remote's LAN listener played by hostile phones: 127.0.0.2 is the church network's
// address of this computer (and a phone's), 127.0.0.3 another phone. The program itself is a
// signed-in client on the loopback address, as in the app.
import { mkdtempSync, mkdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, describe, expect, it } from 'vitest';
import type { SupabaseClient } from '@supabase/supabase-js';
import WebSocket from 'ws';
import { sleep, subscribe, waitFor } from './support/backend';
import { backendForFile } from './support/fileBackend';

const LAN = '127.0.0.2';
const OTHER_PHONE = '127.0.0.3';
const ALPHABET = 'abcdefghjkmnpqrstuvwxyz23456789';

const pageDir = mkdtempSync(join(tmpdir(), 'hinova-controle-'));
mkdirSync(join(pageDir, 'assets'));
writeFileSync(join(pageDir, 'index.html'), '<!doctype html><p>controle</p>');
writeFileSync(join(pageDir, 'assets', 'phone.js'), 'console.log(1)');
const server = backendForFile(['--remote-listen', `${LAN}:0`, '--remote-page', pageDir]);
afterAll(() => rmSync(pageDir, { recursive: true, force: true }));
const remoteUrl = () => server.backend.remoteUrl!;

function newCode(): string {
  return Array.from({ length: 12 }, () => ALPHABET[Math.floor(Math.random() * ALPHABET.length)]).join('');
}

/** A raw Phoenix 1.0.0 socket from `localAddress`, to send what no honest client would. */
class RawPhone {
  readonly received: { topic: string; event: string; payload: Record<string, unknown>; ref: string | null }[] = [];
  closed = false;
  private ref = 0;
  private constructor(private readonly ws: WebSocket) {
    ws.on('message', (data) => this.received.push(JSON.parse(String(data))));
    ws.on('close', () => (this.closed = true));
    ws.on('error', () => (this.closed = true));
  }
  static async open(localAddress: string): Promise<RawPhone> {
    const url = `${remoteUrl().replace('http', 'ws')}/realtime/v1/websocket?apikey=${server.backend.anonKey}&vsn=1.0.0`;
    const ws = new WebSocket(url, { localAddress });
    await new Promise((resolve, reject) => {
      ws.once('open', resolve);
      ws.once('error', reject);
    });
    return new RawPhone(ws);
  }
  send(topic: string, event: string, payload: unknown): string {
    const ref = String(++this.ref);
    this.ws.send(JSON.stringify({ topic, event, payload, ref, join_ref: '1' }));
    return ref;
  }
  sendRaw(bytes: string): void {
    this.ws.send(bytes);
  }
  async reply(ref: string): Promise<string> {
    await waitFor(() => this.received.some((m) => m.ref === ref && m.event === 'phx_reply'), 3000, `resposta ${ref}`);
    return this.received.find((m) => m.ref === ref)!.payload.status as string;
  }
  async join(code: string, key = `phone-${Math.random()}`): Promise<string> {
    const config = { broadcast: { self: false }, presence: { key, enabled: true }, postgres_changes: [] };
    return this.reply(this.send(`realtime:hinova-remote-${code}`, 'phx_join', { config }));
  }
  broadcast(code: string, event: string, payload: unknown = {}): void {
    this.send(`realtime:hinova-remote-${code}`, 'broadcast', { type: 'broadcast', event, payload });
  }
  events(): string[] {
    return this.received.filter((m) => m.event === 'broadcast').map((m) => m.payload.event as string);
  }
  close(): void {
    this.ws.close();
  }
}

/** The program serving `code`: signed in on loopback, tracking "host", counting the phones. */
async function serve(code: string) {
  const client = (await server.signedIn()).client;
  const token = (await client.auth.getSession()).data.session!.access_token;
  const heard: { event: string; payload: unknown }[] = [];
  let phones = -1;
  const channel = client.channel(`hinova-remote-${code}`, {
    config: { broadcast: { self: false }, presence: { key: 'host' } },
  });
  channel
    .on('broadcast', { event: '*' }, ({ event, payload }) => heard.push({ event, payload }))
    .on('presence', { event: 'sync' }, () => {
      const state = channel.presenceState();
      phones = Object.keys(state)
        .filter((key) => key !== 'host')
        .reduce((sum, key) => sum + state[key].length, 0);
    });
  await subscribe(channel);
  expect(await channel.track({ role: 'host' })).toBe('ok');
  return { channel, heard, token, phones: () => phones };
}

/** The phone page's client: supabase-js on the LAN address, its socket bound to `localAddress`. */
const phoneClient = (localAddress: string): SupabaseClient => server.client({ url: remoteUrl(), localAddress });

describe('HTTP on the LAN listener', () => {
  it('serves the page and its config, and nothing else', async () => {
    const page = await fetch(`${remoteUrl()}/controle/`);
    expect(page.status).toBe(200);
    expect(page.headers.get('content-type')).toContain('text/html');
    expect(await page.text()).toContain('controle');
    expect(await (await fetch(`${remoteUrl()}/controle/assets/phone.js`)).text()).toBe('console.log(1)');
    expect(await (await fetch(`${remoteUrl()}/controle/config.json`)).json()).toMatchObject({
      origin: remoteUrl(),
      anonKey: server.backend.anonKey,
    });

    const headers = { apikey: server.backend.anonKey, Authorization: `Bearer ${server.backend.anonKey}` };
    const refused: [string, RequestInit][] = [
      ['/rest/v1/hnv-songs?select=*', { headers }],
      ['/auth/v1/signup', { method: 'POST', headers, body: '{"email":"a@b.c","password":"segredo1"}' }],
      ['/auth/v1/token?grant_type=password', { method: 'POST', headers, body: '{}' }],
      ['/storage/v1/object/public/media/x.png', {}],
      ['/realtime/v1/api/broadcast', { method: 'POST', headers, body: '{"messages":[]}' }],
      ['/', {}],
      ['/controle/../server.json', {}],
      ['/controle/%2e%2e/jwt-secret.json', {}],
      ['/controle/config.json', { method: 'POST', body: 'x' }],
    ];
    for (const [path, init] of refused) {
      expect((await fetch(`${remoteUrl()}${path}`, init)).status, path).toBe(404);
    }
  });
});

describe('hostile phones', () => {
  it('carries hello and cmd to the program only; forged events never reach another phone', async () => {
    const code = newCode();
    const program = await serve(code);

    const honest = phoneClient(OTHER_PHONE);
    const states: unknown[] = [];
    const endedOrKick: string[] = [];
    const channel = honest.channel(`hinova-remote-${code}`, { config: { presence: { key: 'phone-honest' } } });
    channel
      .on('broadcast', { event: 'state' }, ({ payload }) => states.push(payload))
      .on('broadcast', { event: 'ended' }, () => endedOrKick.push('ended'))
      .on('broadcast', { event: 'kick' }, () => endedOrKick.push('kick'));
    await subscribe(channel);
    await channel.track({ role: 'phone', device: 'teste' });
    await waitFor(() => program.phones() === 1, 3000, 'celular presente');

    const forger = await RawPhone.open(LAN);
    expect(await forger.join(code, 'phone-forger')).toBe('ok');
    forger.broadcast(code, 'state', { v: 1, schedule: 'falso' });
    forger.broadcast(code, 'ended');
    forger.broadcast(code, 'kick', { key: 'phone-honest' });
    forger.broadcast(code, 'cmd', { type: 'step', dir: 1 });
    await channel.send({ type: 'broadcast', event: 'hello', payload: {} });
    await waitFor(() => program.heard.length === 2, 3000, 'hello e cmd');
    expect(program.heard.map((h) => h.event).sort()).toEqual(['cmd', 'hello']);

    await program.channel.send({ type: 'broadcast', event: 'state', payload: { v: 1 } });
    await waitFor(() => states.length === 1, 3000, 'estado');
    await sleep(200);
    expect(states).toEqual([{ v: 1 }]);
    expect(endedOrKick).toEqual([]);
    forger.close();
  });

  it('kick cuts that phone off the code; ended cuts every phone', async () => {
    const code = newCode();
    const program = await serve(code);
    const kicked = await RawPhone.open(LAN);
    expect(await kicked.join(code, 'phone-a')).toBe('ok');
    const other = await RawPhone.open(OTHER_PHONE);
    expect(await other.join(code, 'phone-b')).toBe('ok');

    await program.channel.send({ type: 'broadcast', event: 'kick', payload: { key: 'phone-a' } });
    await waitFor(() => kicked.closed, 3000, 'celular desconectado');
    expect(kicked.events()).toContain('kick');
    const back = await RawPhone.open(LAN);
    expect(await back.join(code, 'phone-a2')).toBe('error');
    expect(other.closed).toBe(false);

    await program.channel.send({ type: 'broadcast', event: 'ended', payload: {} });
    await waitFor(() => other.closed, 3000, 'encerrado');
    // Every phone hears a kick; the page closes itself only for its own key.
    expect(other.events()).toEqual(['kick', 'ended']);
    back.close();
  });

  it('refuses joins that ask for rows, a user token or the host key', async () => {
    const code = newCode();
    const program = await serve(code);
    const phone = await RawPhone.open(LAN);
    const topic = `realtime:hinova-remote-${code}`;
    const changes = [{ event: '*', schema: 'public', table: 'hnv-songs' }];
    expect(await phone.reply(phone.send(topic, 'phx_join', { config: { postgres_changes: changes } }))).toBe('error');
    expect(await phone.reply(phone.send(topic, 'phx_join', { config: {}, access_token: program.token }))).toBe('error');
    expect(await phone.reply(phone.send(topic, 'phx_join', { config: { presence: { key: 'host' } } }))).toBe(
      'error',
    );
    expect(await phone.reply(phone.send(topic, 'phx_join', { config: {} }))).toBe('ok');
    phone.close();
  });

  it('an oversized frame closes only that socket', async () => {
    const code = newCode();
    const program = await serve(code);
    const big = await RawPhone.open(OTHER_PHONE);
    const fine = await RawPhone.open(OTHER_PHONE);
    expect(await big.join(code)).toBe('ok');
    expect(await fine.join(code)).toBe('ok');
    big.broadcast(code, 'cmd', { type: 'add-song', item: { title: 'x'.repeat(600 * 1024) } });
    await waitFor(() => big.closed, 3000, 'quadro grande recusado');
    fine.broadcast(code, 'hello');
    await waitFor(() => program.heard.some((h) => h.event === 'hello'), 3000, 'o outro celular segue');
    expect(program.heard.map((h) => h.event)).toEqual(['hello']);
    fine.close();
  });

  it('a burst of wrong codes locks the address out, even for the right code, while another phone joins', async () => {
    const code = newCode();
    await serve(code);
    const guesser = await RawPhone.open(LAN);
    for (let i = 0; i < 5; i += 1) expect(await guesser.join(newCode())).toBe('error');
    expect(await guesser.join(code)).toBe('error');
    await expect(RawPhone.open(LAN)).rejects.toThrow();
    const other = await RawPhone.open(OTHER_PHONE);
    expect(await other.join(code)).toBe('ok');
    other.close();
    guesser.close();
  });
});
