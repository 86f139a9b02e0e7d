// What every browser page meets before the client does anything: CORS and the apikey gate.
import { afterAll, beforeAll, expect, it } from 'vitest';
import { startBackend, type Backend } from './support/backend';

let backend: Backend;
beforeAll(async () => {
  backend = await startBackend();
});
afterAll(async () => {
  await backend?.stop();
});

it.each(['/rest/v1/hnv-songs', '/auth/v1/token?grant_type=password', '/storage/v1/object/media/a/b.png'])(
  'answers the preflight of %s without credentials',
  async (path) => {
    const response = await fetch(`${backend.url}${path}`, {
      method: 'OPTIONS',
      headers: {
        Origin: 'app://localhost',
        'Access-Control-Request-Method': 'POST',
        'Access-Control-Request-Headers': 'apikey, authorization, content-type, x-client-info, prefer',
      },
    });
    expect(response.status).toBe(204);
    expect(response.headers.get('access-control-allow-origin')).toBe('*');
    expect(response.headers.get('access-control-allow-headers')).toContain('authorization');
    expect(response.headers.get('access-control-allow-methods')).toContain('PATCH');
  },
);

it('lets the page read the auth version header and refuses a wrong apikey', async () => {
  const ok = await fetch(`${backend.url}/auth/v1/settings`, { headers: { apikey: backend.anonKey } });
  expect(ok.headers.get('access-control-expose-headers')).toContain('X-Supabase-Api-Version');
  expect(ok.headers.get('x-supabase-api-version')).toBe('2024-01-01');

  const wrong = await fetch(`${backend.url}/rest/v1/hnv-songs`, { headers: { apikey: 'chave-errada' } });
  expect(wrong.status).toBe(401);
  expect(await wrong.json()).toEqual({ message: 'Invalid API key' });
  expect(wrong.headers.get('access-control-allow-origin')).toBe('*');
});

it('refuses a realtime socket without a valid apikey', async () => {
  const socket = new WebSocket(`${backend.url.replace('http', 'ws')}/realtime/v1/websocket?apikey=x&vsn=2.0.0`);
  const outcome = await new Promise<string>((resolve) => {
    socket.onopen = () => resolve('open');
    socket.onerror = () => resolve('error');
  });
  expect(outcome).toBe('error');
});

it('ignores unknown and malformed frames and keeps the socket serving', async () => {
  const socket = new WebSocket(
    `${backend.url.replace('http', 'ws')}/realtime/v1/websocket?apikey=${backend.anonKey}&vsn=2.0.0`,
  );
  await new Promise((resolve) => (socket.onopen = resolve));
  const replies: unknown[] = [];
  socket.onmessage = (event) => replies.push(JSON.parse(String(event.data)));
  socket.send('not json');
  socket.send(new Uint8Array([9, 9, 9]));
  socket.send(JSON.stringify([null, '1', 'realtime:nada', 'broadcast', { event: 'x' }]));
  socket.send(JSON.stringify([null, '2', 'phoenix', 'heartbeat', {}]));
  await new Promise((resolve) => setTimeout(resolve, 300));
  expect(replies).toEqual([
    [null, '1', 'realtime:nada', 'phx_reply', { status: 'error', response: { reason: 'unmatched topic' } }],
    [null, '2', 'phoenix', 'phx_reply', { status: 'ok', response: {} }],
  ]);
  socket.close();
});
