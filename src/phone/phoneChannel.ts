// The phone's side of the remote channel: joins "hinova-remote-<code>" without an account,
// tracks its own presence (never "host"), asks for the state with "hello" and sends commands.
// A command goes with an acknowledgement and a `cmdId`; an unanswered one is sent once more
// with the same id (the program applies an id once). While not joined nothing is queued: a tap
// the operator cannot see applied must not fire later.
import { createClient, type RealtimeChannel, type SupabaseClient } from '@supabase/supabase-js';
import { HOST_KEY } from '../data/remote/phones';
import { makePairingCode, remoteChannelName } from '../data/remote/pairingCode';
import type { PhoneBackend } from './phoneAddress';
import { restorePhoneState, type PhoneState } from './phoneState';

/** With no program on the channel this long, the code is taken as wrong or expired. */
export const HOST_WAIT_MS = 10_000;

export interface PhoneCallbacks {
  state(state: PhoneState): void;
  joined(joined: boolean): void;
  /** "ended", or this phone was disconnected by the operator. */
  ended(): void;
  /** No program answered in time. */
  noHost(): void;
}

/** A command as the phone sends it (the program checks every field again). */
export type PhoneCommand = Record<string, unknown> & { type: string };

export interface PhoneLink {
  send(command: PhoneCommand): Promise<boolean>;
  close(): void;
}

export function connectPhone(backend: PhoneBackend, code: string, device: string, on: PhoneCallbacks, client?: SupabaseClient): PhoneLink {
  const realtime = client ?? createClient(backend.url, backend.anonKey, { auth: { persistSession: false, autoRefreshToken: false } });
  const key = `phone-${makePairingCode()}`;
  const channel: RealtimeChannel = realtime.channel(remoteChannelName(code), {
    config: { broadcast: { self: false, ack: true }, presence: { key } },
  });
  let joined = false;
  let hostSeen = false;
  let closed = false;

  const finish = (callback: () => void) => {
    if (closed) return;
    close();
    callback();
  };

  channel
    .on('broadcast', { event: 'state' }, ({ payload }) => {
      const state = restorePhoneState(payload);
      if (!state) return;
      hostSeen = true;
      on.state(state);
    })
    .on('broadcast', { event: 'ended' }, () => finish(on.ended))
    .on('broadcast', { event: 'kick' }, ({ payload }) => {
      if ((payload as { key?: unknown } | undefined)?.key === key) finish(on.ended);
    })
    .on('presence', { event: 'sync' }, () => {
      if (HOST_KEY in channel.presenceState()) hostSeen = true;
    });

  channel.subscribe((status) => {
    joined = status === 'SUBSCRIBED';
    on.joined(joined);
    if (!joined) return;
    void channel.track({ role: 'phone', device });
    void channel.send({ type: 'broadcast', event: 'hello', payload: {} });
  });
  const hostTimer = setTimeout(() => {
    if (!hostSeen) finish(on.noHost);
  }, HOST_WAIT_MS);

  function close(): void {
    closed = true;
    clearTimeout(hostTimer);
    void realtime.removeChannel(channel);
  }

  return {
    async send(command) {
      if (!joined || closed) return false;
      const message = { type: 'broadcast' as const, event: 'cmd', payload: { ...command, cmdId: makePairingCode() } };
      if ((await channel.send(message)) === 'ok') return true;
      return (await channel.send(message)) === 'ok';
    },
    close,
  };
}
