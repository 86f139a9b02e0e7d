// A hostile client on loopback, holding at most the public key: the faults seen once (deep
// nesting, frames of the wrong type, idle sockets, oversized and keyless uploads, a burst of
// wrong passwords) as a table, then generated malformed requests and frames. Afterwards the
// same server process still serves a normal round trip and the other user's rows are intact.
// Bounded: a fixed seed, fixed counts, loopback only.
import { connect, type Socket } from 'node:net';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { newClient, signedInClient, sleep, startBackend, uniqueEmail, type Backend } from './support/backend';

let backend: Backend;
let host: string;
let port: number;
let victim: Awaited<ReturnType<typeof signedInClient>>;
beforeAll(async () => {
  backend = await startBackend();
  host = new URL(backend.url).hostname;
  port = Number(new URL(backend.url).port);
  victim = await signedInClient(backend);
  const { error } = await victim.client
    .from('hnv-songs')
    .insert({ id: '1', user_id: victim.userId, title: 'Castelo Forte', updated_at: new Date().toISOString() });
  if (error) throw new Error(error.message);
});
afterAll(async () => {
  await backend?.stop();
});

const deep = (levels: number) => '['.repeat(levels) + ']'.repeat(levels);

/** Sends raw bytes and resolves with what came back (until close or `ms`). */
function raw(bytes: string | Buffer, ms = 3000): Promise<string> {
  return new Promise((resolve) => {
    const socket = connect(port, host);
    let answer = '';
    const finish = () => {
      socket.destroy();
      resolve(answer);
    };
    const timer = setTimeout(finish, ms);
    socket.on('data', (chunk) => (answer += chunk.toString('latin1')));
    socket.on('error', () => undefined);
    socket.on('close', () => {
      clearTimeout(timer);
      finish();
    });
    socket.write(bytes);
  });
}

function post(path: string, body: string, headers: Record<string, string> = {}) {
  return fetch(backend.url + path, {
    method: 'POST',
    headers: { apikey: backend.anonKey, 'Content-Type': 'application/json', ...headers },
    body,
  });
}

/** Opens a realtime socket, sends the frames, waits a moment and closes it; returns what arrived. */
async function frames(vsn: '1.0.0' | '2.0.0', sent: (string | Uint8Array)[]): Promise<string[]> {
  const ws = new WebSocket(`${backend.url.replace('http', 'ws')}/realtime/v1/websocket?apikey=${backend.anonKey}&vsn=${vsn}`);
  ws.binaryType = 'arraybuffer';
  const received: string[] = [];
  ws.onmessage = (event) => received.push(typeof event.data === 'string' ? event.data : '<binary>');
  await new Promise((opened, failed) => {
    ws.onopen = opened;
    ws.onerror = failed;
  });
  for (const frame of sent) ws.send(typeof frame === 'string' ? frame : new Uint8Array(frame));
  await sleep(150);
  ws.close();
  return received;
}

function binaryBroadcast(topic: string, event: string, payload: string): Uint8Array {
  const strings = ['', '', topic, event, ''].map((s) => Buffer.from(s));
  return Buffer.concat([Buffer.from([3, ...strings.map((s) => s.length).slice(0, 5), 1]), ...strings, Buffer.from(payload)]);
}

async function alive() {
  expect(backend.running()).toBe(true);
  const answer = await fetch(backend.url + '/');
  expect(answer.status).toBe(200);
}

describe('hostile input against hinova-server', () => {
  it.each([
    ['REST insert nested 1,000,000 deep (anon key)', () => post('/rest/v1/hnv-songs', deep(1_000_000))],
    [
      'REST insert of slides nested 50,000 deep (signed in)',
      async () => {
        const { data } = await victim.client.auth.getSession();
        return post('/rest/v1/hnv-songs', `{"id":"2","user_id":"${victim.userId}","slides":${deep(50_000)}}`, {
          Authorization: `Bearer ${data.session!.access_token}`,
        });
      },
    ],
    ['sign-up data nested deep', () => post('/auth/v1/signup', `{"email":"${uniqueEmail()}","password":"123456","data":${deep(100_000)}}`)],
    ['HTTP broadcast nested deep', () => post('/realtime/v1/api/broadcast', `{"messages":[{"topic":"g","event":"e","payload":{"x":${deep(100_000)}}}]}`)],
    ['token whose header is nested deep', () => post('/rest/v1/hnv-songs', '{}', {
      Authorization: `Bearer ${Buffer.from(deep(100_000)).toString('base64url')}.e30.AA`,
    })],
  ])('%s: refused with a 4xx answer', async (_name, request) => {
    const answer = await request();
    expect(answer.status).toBeGreaterThanOrEqual(400);
    expect(answer.status).toBeLessThan(500);
    await alive();
  });

  it.each([
    ['text frame nested deep (vsn 1.0.0)', '1.0.0', [`{"topic":"realtime:g","event":"x","payload":${deep(200_000)},"ref":"1"}`]],
    ['text frame nested deep (vsn 2.0.0)', '2.0.0', [`[null,"1","realtime:g","x",${deep(200_000)}]`]],
    ['binary broadcast nested deep', '2.0.0', [binaryBroadcast('realtime:g', 'e', deep(200_000))]],
    ['access_token null after a join', '2.0.0', ['["1","1","realtime:g","phx_join",{}]', '[null,"2","realtime:g","access_token",{"access_token":null}]']],
    ['access_token a number after a join', '2.0.0', ['["1","1","realtime:g","phx_join",{}]', '[null,"2","realtime:g","access_token",{"access_token":5}]']],
    ['presence event a number', '2.0.0', ['["1","1","realtime:g","phx_join",{}]', '[null,"2","realtime:g","presence",{"event":5}]']],
    ['join with a numeric schema', '2.0.0', ['["1","1","realtime:g2","phx_join",{"config":{"postgres_changes":[{"event":"*","schema":5}]}}]']],
    ['the same in vsn 1.0.0', '1.0.0', ['{"topic":"realtime:g","event":"phx_join","payload":{},"ref":"1","join_ref":"1"}', '{"topic":"realtime:g","event":"presence","payload":{"event":5},"ref":"2"}']],
  ] as const)('realtime %s: the server stays up', async (_name, vsn, sent) => {
    await frames(vsn, [...sent]);
    await alive();
  });

  it('refuses an oversized upload with 413 and its message, on the headers', async () => {
    const answer = await raw(
      `POST /storage/v1/object/media/${victim.userId}/grande.mp4 HTTP/1.1\r\nHost: x\r\napikey: ${backend.anonKey}\r\n` +
        `Content-Type: video/mp4\r\nContent-Length: ${60 * 1024 * 1024}\r\n\r\n`,
    );
    expect(answer).toMatch(/^HTTP\/1\.1 413/);
    expect(answer).toContain('The request body exceeds the maximum allowed size');
  });

  it('refuses a keyless upload before its body arrives', async () => {
    const started = Date.now();
    const answer = await raw(
      `POST /storage/v1/object/media/x/y.mp4 HTTP/1.1\r\nHost: x\r\nContent-Length: ${45 * 1024 * 1024}\r\n\r\n` + 'x'.repeat(1024),
    );
    expect(answer).toMatch(/^HTTP\/1\.1 401/);
    expect(Date.now() - started).toBeLessThan(2000);
  });

  it('serves a normal client while 600 idle sockets are open', async () => {
    const idle: Socket[] = [];
    for (let i = 0; i < 600; i += 1) {
      const socket = connect(port, host);
      socket.on('error', () => undefined);
      idle.push(socket);
    }
    await sleep(300);
    try {
      const started = Date.now();
      const answer = await fetch(backend.url + '/');
      expect(answer.status).toBe(200);
      expect(Date.now() - started).toBeLessThan(1000);
    } finally {
      for (const socket of idle) socket.destroy();
    }
  });

  it("keeps other users' token refresh and /user fast under 20 failing sign-ins", async () => {
    const target = uniqueEmail('alvo');
    await newClient(backend).auth.signUp({ email: target, password: 'senha-certa' });
    const { data } = await victim.client.auth.getSession();
    const session = data.session!;
    const burst = Array.from({ length: 20 }, () => post('/auth/v1/token?grant_type=password', JSON.stringify({ email: target, password: 'errada' })));
    await sleep(20);
    const started = Date.now();
    const user = await fetch(backend.url + '/auth/v1/user', { headers: { apikey: backend.anonKey, Authorization: `Bearer ${session.access_token}` } });
    const refresh = await post('/auth/v1/token?grant_type=refresh_token', JSON.stringify({ refresh_token: session.refresh_token }));
    const elapsed = Date.now() - started;
    const statuses = (await Promise.all(burst)).map((r) => r.status);
    expect(user.status).toBe(200);
    expect(refresh.status).toBe(200);
    expect(elapsed).toBeLessThan(500);
    expect(statuses.filter((s) => s === 429).length).toBeGreaterThan(0);
    expect(statuses.every((s) => s === 400 || s === 429)).toBe(true);
    const refreshed = (await refresh.json()) as { access_token: string; refresh_token: string };
    await victim.client.auth.setSession(refreshed);
  });

  it('survives generated malformed requests and frames', async () => {
    let seed = 25;
    const random = () => ((seed = (seed * 1103515245 + 12345) % 2 ** 31) / 2 ** 31);
    const pick = <T,>(items: readonly T[]) => items[Math.floor(random() * items.length)];
    const noise = (n: number) => Buffer.from(Array.from({ length: n }, () => Math.floor(random() * 256)));
    const valid = [
      `POST /rest/v1/hnv-songs HTTP/1.1\r\nHost: x\r\napikey: ${backend.anonKey}\r\nContent-Type: application/json\r\nContent-Length: 9\r\n\r\n{"a":[1]}`,
      `GET /rest/v1/hnv-songs?select=*&id=eq.1 HTTP/1.1\r\nHost: x\r\napikey: ${backend.anonKey}\r\n\r\n`,
      `POST /auth/v1/signup HTTP/1.1\r\nHost: x\r\napikey: ${backend.anonKey}\r\nContent-Length: 2\r\n\r\n{}`,
    ];
    for (let i = 0; i < 150; i += 1) {
      const base = Buffer.from(pick(valid), 'latin1');
      const cut = Math.floor(random() * base.length);
      const mutated = pick([
        () => Buffer.concat([base.subarray(0, cut), noise(1 + Math.floor(random() * 40)), base.subarray(cut)]),
        () => Buffer.concat([base.subarray(0, cut), base.subarray(cut + 1 + Math.floor(random() * 20))]),
        () => noise(1 + Math.floor(random() * 300)),
        () => Buffer.from(base.toString('latin1').replace(/Content-Length: \d+/, `Content-Length: ${pick(['-1', '99999999999999999999', 'abc', '0'])}`), 'latin1'),
      ])();
      await raw(mutated, 200);
    }
    const texts = [
      '["1","1","realtime:f","phx_join",{"config":{"broadcast":{"self":true},"presence":{"key":"k","enabled":true},"postgres_changes":[{"event":"*","schema":"public","table":"hnv-songs","filter":"user_id=eq.x"}]}}]',
      '[null,"2","realtime:f","broadcast",{"type":"broadcast","event":"e","payload":{"n":1}}]',
      '[null,"3","realtime:f","presence",{"type":"presence","event":"track","payload":{"a":1}}]',
      '[null,"4","phoenix","heartbeat",{}]',
    ];
    const values = ['null', '5', '"x"', '[]', '{}', 'true', deep(70), '-1e309', '"\\ud800"'];
    const sent: (string | Uint8Array)[] = [texts[0]];
    for (let i = 0; i < 300; i += 1) {
      const text = pick(texts);
      const slots = [...text.matchAll(/"[^"]*"|\{\}|\d+|true|null/g)];
      const slot = pick(slots);
      const swapped = text.slice(0, slot.index) + pick(values) + text.slice(slot.index! + slot[0].length);
      sent.push(pick([swapped, swapped.slice(0, Math.floor(random() * swapped.length)), new Uint8Array(noise(1 + Math.floor(random() * 64)))]));
      if (random() < 0.2) sent.push(binaryBroadcast('realtime:f', pick(['e', '']), pick(values)));
    }
    await frames('2.0.0', sent);
    await frames('1.0.0', sent.filter((f) => typeof f === 'string'));
    await alive();
  });

  it('afterwards serves a normal round trip; the other user’s rows are intact; same process', async () => {
    const pid = backend.pid;
    const other = await signedInClient(backend);
    const { error } = await other.client
      .from('hnv-songs')
      .insert({ id: '9', user_id: other.userId, title: 'Aleluia', updated_at: new Date().toISOString() });
    expect(error).toBeNull();
    const mine = await other.client.from('hnv-songs').select('id,title');
    expect(mine.data).toEqual([{ id: '9', title: 'Aleluia' }]);
    const victims = await victim.client.from('hnv-songs').select('id,title');
    expect(victims.error).toBeNull();
    expect(victims.data).toEqual([{ id: '1', title: 'Castelo Forte' }]);
    expect(backend.pid).toBe(pid);
    expect(backend.running()).toBe(true);
    expect(backend.stderr.filter((line) => line.includes('erro inesperado'))).toEqual([]);
  });
});
