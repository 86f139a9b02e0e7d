// Realtime through the real client: database changes reach only their owner, broadcast and
// presence work between two clients of a phone-remote channel, in both protocol versions.
import { describe, expect, it } from 'vitest';
import type { SupabaseClient } from '@supabase/supabase-js';
import { sleep, subscribe, waitFor } from './support/backend';
import { backendForFile } from './support/fileBackend';

const server = backendForFile();

const TABLES = ['hnv-songs', 'hnv-setlists', 'hnv-schedules', 'hnv-settings'];

interface Change {
  eventType: string;
  table: string;
  new: Record<string, unknown>;
  old: Record<string, unknown>;
}

/** The app's changes channel: every event of the four tables, filtered to the user. */
async function watchChanges(client: SupabaseClient, userId: string, filtered = true): Promise<Change[]> {
  const received: Change[] = [];
  let channel = client.channel('hinova-realtime-changes');
  for (const table of TABLES) {
    channel = channel.on(
      'postgres_changes',
      { event: '*', schema: 'public', table, ...(filtered ? { filter: `user_id=eq.${userId}` } : {}) },
      (payload) => received.push(payload as unknown as Change),
    );
  }
  await subscribe(channel);
  return received;
}

describe.each(['2.0.0', '1.0.0'])('protocol %s', (vsn) => {
  it('delivers a change from one device to the owner\u2019s other device only', async () => {
    const alice = await server.signedIn({ vsn });
    const aliceOther = await secondDevice(alice.client, vsn);
    const bob = await server.signedIn({ vsn });

    const seenByAlice = await watchChanges(aliceOther, alice.userId);
    const seenByBobFiltered = await watchChanges(bob.client, alice.userId);
    const seenByBobAll = await watchChanges(await secondDevice(bob.client, vsn), bob.userId, false);

    const row = { id: '1700000000123', user_id: alice.userId, title: 'Nova', slides: ['a'], is_edited: false };
    await alice.client.from('hnv-songs').upsert(row);
    await alice.client.from('hnv-songs').update({ title: 'Mudou' }).eq('id', row.id);
    await alice.client.from('hnv-songs').delete().eq('id', row.id);
    await waitFor(() => seenByAlice.length === 3, 5000, 'três mudanças');

    expect(seenByAlice.map((c) => c.eventType)).toEqual(['INSERT', 'UPDATE', 'DELETE']);
    expect(seenByAlice[0]).toMatchObject({ table: 'hnv-songs', new: { id: row.id, title: 'Nova', slides: ['a'] } });
    expect(seenByAlice[1]).toMatchObject({ new: { title: 'Mudou' }, old: { title: 'Nova' } });
    expect(seenByAlice[2].old).toMatchObject({ id: row.id });

    await sleep(200);
    expect(seenByBobFiltered).toEqual([]);
    expect(seenByBobAll).toEqual([]);
  });

  it('runs a phone-remote channel: broadcast without echo, presence counts, HTTP fallback', async () => {
    const host = (await server.signedIn({ vsn })).client;
    const phone = server.client({ vsn });
    const code = `hinova-remote-${vsn.replace(/\./g, '')}${Date.now()}`;

    let connected = -1;
    const hostGot: string[] = [];
    const hostChannel = host.channel(code, { config: { broadcast: { self: false }, presence: { key: 'host' } } });
    hostChannel
      .on('broadcast', { event: 'hello' }, () => hostGot.push('hello'))
      .on('broadcast', { event: 'state' }, () => hostGot.push('own state'))
      .on('presence', { event: 'sync' }, () => {
        const state = hostChannel.presenceState();
        connected = Object.keys(state)
          .filter((key) => key !== 'host')
          .reduce((sum, key) => sum + state[key].length, 0);
      });
    await subscribe(hostChannel);
    expect(await hostChannel.track({ role: 'host' })).toBe('ok');
    await waitFor(() => connected === 0, 3000, 'presença inicial');

    const phoneGot: unknown[] = [];
    const phoneChannel = phone.channel(code, { config: { presence: { key: 'phone-1' } } });
    phoneChannel.on('broadcast', { event: 'state' }, ({ payload }) => phoneGot.push(payload));
    phoneChannel.on('presence', { event: 'sync' }, () => {});
    await subscribe(phoneChannel);
    await phoneChannel.track({ role: 'phone' });
    await waitFor(() => connected === 1, 3000, 'celular presente');
    await waitFor(() => Object.keys(phoneChannel.presenceState()).length === 2, 3000, 'estado do celular');
    expect(Object.keys(phoneChannel.presenceState()).sort()).toEqual(['host', 'phone-1']);

    await phoneChannel.send({ type: 'broadcast', event: 'hello', payload: {} });
    await waitFor(() => hostGot.includes('hello'), 3000, 'hello');
    await hostChannel.send({ type: 'broadcast', event: 'state', payload: { items: [{ id: 1 }], index: 0 } });
    await waitFor(() => phoneGot.length === 1, 3000, 'estado no celular');
    expect(phoneGot[0]).toEqual({ items: [{ id: 1 }], index: 0 });

    // A client that has not joined sends through the HTTP fallback.
    const outsider = server.client({ vsn });
    const result = await outsider.channel(code).send({ type: 'broadcast', event: 'hello', payload: { via: 'http' } });
    expect(result).toBe('ok');
    await waitFor(() => hostGot.filter((e) => e === 'hello').length === 2, 3000, 'hello via HTTP');

    await phone.removeChannel(phoneChannel);
    await waitFor(() => connected === 0, 3000, 'celular saiu');
    expect(hostGot).not.toContain('own state');
  });
});

it('stops delivering changes to a channel whose token turns anonymous', async () => {
  const writer = await server.signedIn();
  const reader = await secondDevice(writer.client);
  const seen = await watchChanges(reader, writer.userId);

  await writer.client.from('hnv-settings').upsert({ user_id: writer.userId, theme: { a: 1 } });
  await waitFor(() => seen.length === 1, 3000, 'primeira mudança');

  await reader.realtime.setAuth(server.backend.anonKey);
  await sleep(200);
  await writer.client.from('hnv-settings').upsert({ user_id: writer.userId, theme: { a: 2 } });
  await sleep(300);
  expect(seen).toHaveLength(1);
});

it('refuses a join with a forged token', async () => {
  const client = server.client();
  await client.realtime.setAuth('eyJhbGciOiJIUzI1NiIsInR5cCI6IkpXVCJ9.eyJyb2xlIjoiYW5vbiIsImV4cCI6OTk5OTk5OTk5OX0.AAAA');
  const channel = client.channel('forjado');
  const error = await new Promise<Error | undefined>((resolve) =>
    channel.subscribe((status, err) => {
      if (status === 'CHANNEL_ERROR') resolve(err);
    }),
  );
  expect(error?.message).toContain('JwtSignatureError');
});

/** A second client signed in with the same session as `client`, like a second computer. */
async function secondDevice(client: SupabaseClient, vsn?: string): Promise<SupabaseClient> {
  const other = server.client({ vsn });
  const { data } = await client.auth.getSession();
  const { error } = await other.auth.setSession(data.session!);
  if (error) throw error;
  return other;
}
