// The phone remote across the real backend: the program's slice (signed in) and the phone page's
// channel module (anonymous) on one code; state on "hello", commands to the handler, the phones
// counted, a new code silencing the old one, "Desconectar" and "Encerrar".
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { SupabaseClient } from '@supabase/supabase-js';
import { newClient, signedInClient, startBackend, waitFor, sleep, type Backend } from './support/backend';
import { remoteSlice, type RemoteState } from '../../src/data/remote/remoteSlice';
import { supabaseRemoteTransport } from '../../src/data/remote/remoteTransport';
import type { RemoteCommand } from '../../src/data/remote/remoteCommand';
import { connectPhone, type PhoneLink } from '../../src/phone/phoneChannel';
import type { PhoneState } from '../../src/phone/phoneState';

let backend: Backend;
const clients: SupabaseClient[] = [];
beforeAll(async () => {
  backend = await startBackend();
});
afterAll(async () => {
  for (const client of clients) await client.removeAllChannels();
  await backend?.stop();
});

async function program() {
  const { client } = await signedInClient(backend);
  clients.push(client);
  let state: RemoteState = remoteSlice.initial;
  const handled: RemoteCommand[] = [];
  const actions = remoteSlice.actions(
    { get: () => state, update: (op) => (state = op(state)), now: Date.now },
    {
      transport: async () => supabaseRemoteTransport(client),
      addressFor: (code) => code,
      stateMessage: () => ({ v: 1, schedule: 'Culto', items: [{ id: 1, title: 'Oceanos', artist: '', type: 'lyrics', slides: ['a', 'b'] }], projected: { songId: 1, slideIndex: handled.length }, isLive: true, clearText: false, clearBg: false, isProjecting: true }),
      stateSummary: () => String(handled.length),
      handle: (command) => handled.push(command),
    },
  );
  await actions.start();
  return { actions, handled, state: () => state };
}

function phone(code: string) {
  const client = newClient(backend);
  clients.push(client);
  const seen = { states: [] as PhoneState[], joined: false, ended: false, noHost: false };
  const link: PhoneLink = connectPhone({ url: backend.url, anonKey: backend.anonKey }, code, 'Teste', {
    state: (state) => seen.states.push(state),
    joined: (joined) => (seen.joined = joined),
    ended: () => (seen.ended = true),
    noHost: () => (seen.noHost = true),
  }, client);
  return { link, seen };
}

describe('phone remote over the backend', () => {
  it('pairs, carries state and commands, and cuts off old codes, kicked phones and ended remotes', async () => {
    const host = await program();
    const code = host.state().code!;
    const first = phone(code);
    await waitFor(() => first.seen.states.length > 0, 5000, 'estado após hello');
    expect(first.seen.states[0]).toMatchObject({ schedule: 'Culto', items: [{ id: '1', slides: ['a', 'b'] }] });
    await waitFor(() => host.state().phones.length === 1, 5000, 'celular contado');
    expect(host.state().phones[0].label).toBe('Teste');

    expect(await first.link.send({ type: 'step', dir: 1 })).toBe(true);
    expect(await first.link.send({ type: 'set-theme' })).toBe(true);
    await waitFor(() => host.handled.length === 1, 5000, 'comando');
    expect(host.handled).toEqual([{ type: 'step', dir: 1 }]);
    await waitFor(() => first.seen.states.at(-1)?.projected.slideIndex === 1, 5000, 'estado após o comando');

    host.actions.renew();
    expect(host.state().phones).toEqual([]);
    await first.link.send({ type: 'step', dir: 1 });
    await sleep(300);
    expect(host.handled).toHaveLength(1);

    const second = phone(host.state().code!);
    await waitFor(() => host.state().phones.length === 1, 5000, 'segundo celular');
    host.actions.kick(host.state().phones[0].key);
    await waitFor(() => second.seen.ended, 5000, 'desconectado');
    await waitFor(() => host.state().phones.length === 0, 5000, 'contagem zerada');

    const third = phone(host.state().code!);
    await waitFor(() => third.seen.joined && third.seen.states.length > 0, 5000, 'terceiro celular');
    host.actions.stop();
    await waitFor(() => third.seen.ended, 5000, 'encerrado');
  });
});
