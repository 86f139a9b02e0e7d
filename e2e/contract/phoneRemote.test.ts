// The phone remote across the real backend: the program's slice (signed in, on loopback) and the
// phone page's channel module (anonymous) on one code; state on "hello", commands to the handler,
// the phones counted, a new code silencing the old one, "Desconectar" and "Encerrar". Run twice:
// phones on the backend's own address (a hosted project), and phones on the LAN listener
// (127.0.0.2 playing this computer on the church network), each phone from an address of its own
// as on a real network, since "Desconectar" refuses the phone's address for the code.
import { describe, expect, it } from 'vitest';
import { waitFor, sleep } from './support/backend';
import { backendForFile } from './support/fileBackend';
import { remoteSlice, type RemoteState } from '../../src/data/remote/remoteSlice';
import { supabaseRemoteTransport } from '../../src/data/remote/remoteTransport';
import type { RemoteCommand } from '../../src/data/remote/remoteCommand';
import { connectPhone, type PhoneLink } from '../../src/phone/phoneChannel';
import type { PhoneState } from '../../src/phone/phoneState';

const server = backendForFile(['--remote-listen', '127.0.0.2:0']);

async function program() {
  const { client } = await server.signedIn();
  let state: RemoteState = remoteSlice.initial;
  const handled: RemoteCommand[] = [];
  const actions = remoteSlice.actions(
    { get: () => state, update: (op) => (state = op(state)), now: Date.now },
    {
      transport: async () => supabaseRemoteTransport(client),
      addressFor: (code) => code,
      stateMessage: () => ({ v: 1, schedule: 'Culto', items: [{ id: 1, title: 'Oceanos', artist: '', type: 'lyrics', slides: ['a', 'b'] }], projected: { songId: 1, slideIndex: handled.length }, isLive: true, clearText: false, clearBg: false, isProjecting: true }),
      stateSummary: () => String(handled.length),
      // As the app's store does: a command that moves the air changes the state's summary.
      handle: (command) => {
        handled.push(command);
        actions.changed();
      },
    },
  );
  await actions.start();
  return { actions, handled, state: () => state };
}

const ROUTES = [
  { route: 'on the backend\u2019s address', lan: false },
  { route: 'via the LAN listener', lan: true },
];

describe.each(ROUTES)('phone remote $route', ({ lan }) => {
  let phones = 0;
  function phone(code: string) {
    phones += 1;
    const { backend } = server;
    const url = lan ? backend.remoteUrl! : backend.url;
    const client = server.client({ url, localAddress: `127.0.0.${10 + phones}` });
    const seen = { states: [] as PhoneState[], joined: false, ended: false, noHost: false };
    const link: PhoneLink = connectPhone({ url, anonKey: backend.anonKey }, code, 'Teste', {
      state: (state) => seen.states.push(state),
      joined: (joined) => (seen.joined = joined),
      ended: () => (seen.ended = true),
      noHost: () => (seen.noHost = true),
    }, client);
    return { link, seen };
  }

  it('pairs, carries state and commands, and cuts off old codes, kicked phones and ended remotes', async () => {
    if (lan) expect(server.backend.remoteUrl).toMatch(/^http:\/\/127\.0\.0\.2:\d+$/);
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
