import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { remoteSlice, REMOTE_TIMING, NO_LAN_MESSAGE, type RemotePorts, type RemoteState } from './remoteSlice';
import type { RemoteHandlers, RemoteTransport } from './remoteTransport';

interface FakeChannel {
  code: string;
  handlers: RemoteHandlers;
  sent: [string, unknown][];
  tracked: Record<string, unknown>[];
  closed: boolean;
}

function fakeTransport() {
  const channels: FakeChannel[] = [];
  const transport: RemoteTransport = {
    open(code, handlers) {
      const channel: FakeChannel = { code, handlers, sent: [], tracked: [], closed: false };
      channels.push(channel);
      return {
        track: (payload) => channel.tracked.push(payload),
        send: (event, payload) => channel.sent.push([event, payload]),
        close: () => {
          channel.closed = true;
        },
      };
    },
  };
  return { transport, channels, last: () => channels.at(-1)! };
}

function setup(extra: Partial<RemotePorts> = {}) {
  let state: RemoteState = remoteSlice.initial;
  const fake = fakeTransport();
  const world = { summary: 's0', message: { v: 1, n: 0 } as unknown };
  const handled: unknown[] = [];
  let byte = 0;
  const actions = remoteSlice.actions(
    { get: () => state, update: (op) => (state = op(state)), now: () => Date.now() },
    {
      transport: async () => fake.transport,
      addressFor: (code, lan) => `${lan ?? 'https://site'}/controle/#${code}`,
      stateMessage: () => world.message,
      stateSummary: () => world.summary,
      handle: (command) => handled.push(command),
      randomBytes: (into) => into.fill(byte++),
      log: { error: vi.fn(), warn: vi.fn() },
      ...extra,
    },
  );
  return { actions, fake, world, handled, state: () => state };
}

const states = (channel: FakeChannel) => channel.sent.filter(([event]) => event === 'state');

beforeEach(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

describe('remote lifecycle', () => {
  it('starts with a code, tracks "host" and sends the state once subscribed', async () => {
    const { actions, fake, state } = setup();
    await actions.start();
    const channel = fake.last();
    expect(state()).toMatchObject({ enabled: true, code: channel.code, address: `https://site/controle/#${channel.code}` });
    channel.handlers.subscribed();
    expect(channel.tracked).toEqual([{ role: 'host', instance: expect.any(String) }]);
    expect(channel.sent).toEqual([['state', { v: 1, n: 0 }]]);
  });

  it('"Novo código" leaves the old channel, whose messages then do nothing', async () => {
    const { actions, fake, state, handled } = setup();
    await actions.start();
    const old = fake.last();
    old.handlers.presenceSync({ 'phone-1': [{ role: 'phone' }] });
    expect(state().phones).toHaveLength(1);
    actions.renew();
    expect(old.closed).toBe(true);
    expect(state().phones).toEqual([]);
    expect(state().code).not.toBe(old.code);
    old.handlers.broadcast('cmd', { type: 'clear-text' });
    old.handlers.presenceSync({ 'phone-1': [{ role: 'phone' }] });
    expect(handled).toEqual([]);
    expect(state().phones).toEqual([]);
  });

  it('"Encerrar" sends "ended", closes and forgets the code; so does the 12th hour', async () => {
    const { actions, fake, state } = setup();
    await actions.start();
    actions.stop();
    expect(fake.last().sent.at(-1)).toEqual(['ended', {}]);
    expect(fake.last().closed).toBe(true);
    expect(state()).toMatchObject({ enabled: false, code: null, address: null });

    await actions.start();
    vi.advanceTimersByTime(REMOTE_TIMING.codeLifetimeMs);
    expect(fake.last().sent.at(-1)).toEqual(['ended', {}]);
    expect(state().enabled).toBe(false);
  });

  it('hands admitted commands to the handler and drops the rest', async () => {
    const { actions, fake, handled } = setup();
    await actions.start();
    const { handlers } = fake.last();
    handlers.broadcast('cmd', { type: 'step', dir: 1, cmdId: 'a' });
    handlers.broadcast('cmd', { type: 'step', dir: 1, cmdId: 'a' });
    handlers.broadcast('cmd', { type: 'step', dir: 'x' });
    handlers.broadcast('state', { forged: true });
    expect(handled).toEqual([{ type: 'step', dir: 1 }]);
  });

  it('"Desconectar" sends kick with the phone’s key', async () => {
    const { actions, fake } = setup();
    await actions.start();
    actions.kick('phone-7');
    expect(fake.last().sent).toEqual([['kick', { key: 'phone-7' }]]);
  });
});

describe('state pushes', () => {
  async function started() {
    const context = setup();
    await context.actions.start();
    return { ...context, channel: context.fake.last() };
  }

  it('waits 120 ms after the last summary change and sends the state of that moment', async () => {
    const { actions, world, channel } = await started();
    world.summary = 's1';
    actions.changed();
    vi.advanceTimersByTime(100);
    world.summary = 's2';
    world.message = { v: 1, n: 2 };
    actions.changed();
    vi.advanceTimersByTime(100);
    expect(states(channel)).toEqual([]);
    vi.advanceTimersByTime(20);
    expect(states(channel)).toEqual([['state', { v: 1, n: 2 }]]);
  });

  it('pushes nothing when the summary stays (a text edit)', async () => {
    const { actions, world, channel } = await started();
    world.message = { v: 1, n: 9 };
    actions.changed();
    vi.advanceTimersByTime(1000);
    expect(states(channel)).toEqual([]);
  });

  it('answers a burst of "hello" with at most one state per 250 ms', async () => {
    const { channel } = await started();
    for (let i = 0; i < 20; i += 1) {
      channel.handlers.broadcast('hello', {});
      vi.advanceTimersByTime(20);
    }
    // 400 ms of hellos: one at once, one 250 ms later.
    expect(states(channel)).toHaveLength(2);
    vi.advanceTimersByTime(250);
    expect(states(channel)).toHaveLength(3);
    vi.advanceTimersByTime(1000);
    expect(states(channel)).toHaveLength(3);
  });
});

describe('the LAN route', () => {
  it('waits for the listener when allowed, and remembers the choice', async () => {
    const written: boolean[] = [];
    const lan = { start: vi.fn(async () => 'http://192.168.0.5:47812'), stop: vi.fn(async () => {}) };
    const { actions, state } = setup({ lan, lanSetting: { read: () => false, write: (value) => written.push(value) } });
    expect(state()).toMatchObject({ lanOffered: true, lanAllowed: false });
    actions.setLanAllowed(true);
    await actions.start();
    expect(state().address).toBe(`http://192.168.0.5:47812/controle/#${state().code}`);
    actions.stop();
    expect(lan.stop).toHaveBeenCalledOnce();
    expect(written).toEqual([true]);
  });

  it('stays off with the host’s message when there is no local network', async () => {
    const lan = { start: async () => Promise.reject(new Error(NO_LAN_MESSAGE)), stop: async () => {} };
    const { actions, state, fake } = setup({ lan, lanSetting: { read: () => true, write: () => {} } });
    await actions.start();
    expect(state()).toMatchObject({ enabled: false, starting: false, error: NO_LAN_MESSAGE });
    expect(fake.channels).toEqual([]);
  });
});
