// Rows of the four library tables through the real client, and the ownership rules that keep
// two accounts apart.
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { createHmac } from 'node:crypto';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import type { SupabaseClient } from '@supabase/supabase-js';
import { newClient, signedInClient, startBackend, type Backend } from './support/backend';

let backend: Backend;
let alice: { client: SupabaseClient; userId: string };
let bob: { client: SupabaseClient; userId: string };

beforeAll(async () => {
  backend = await startBackend();
  alice = await signedInClient(backend);
  bob = await signedInClient(backend);
});
afterAll(async () => {
  await backend?.stop();
});

const now = () => new Date().toISOString();

/** A correctly signed user token that expired a minute ago. */
function expiredToken(userId: string): string {
  const { secret } = JSON.parse(readFileSync(join(backend.dataDir, 'jwt-secret.json'), 'utf8'));
  const encode = (value: object) => Buffer.from(JSON.stringify(value)).toString('base64url');
  const exp = Math.floor(Date.now() / 1000) - 60;
  const body = `${encode({ alg: 'HS256', typ: 'JWT' })}.${encode({ sub: userId, role: 'authenticated', exp })}`;
  return `${body}.${createHmac('sha256', secret).update(body).digest('base64url')}`;
}

function songRow(userId: string, id: string, title: string) {
  return {
    id,
    user_id: userId,
    title,
    artist: 'Artista',
    slides: ['Linha 1\nLinha 2', ' '],
    type: 'lyrics',
    api_provider: 'lrclib',
    api_id: '42',
    fetched_at: 1_700_000_000_000,
    is_edited: false,
    updated_at: now(),
  };
}

describe('the four tables', () => {
  it('upserts, selects, updates and deletes songs with their JSON and typed columns', async () => {
    const { client, userId } = alice;
    expect((await client.from('hnv-songs').upsert(songRow(userId, '1700000000001', 'Primeira'))).error).toBeNull();
    expect((await client.from('hnv-songs').upsert(songRow(userId, '1700000000001', 'Renomeada'))).error).toBeNull();

    const { data, error } = await client.from('hnv-songs').select('*').eq('user_id', userId);
    expect(error).toBeNull();
    expect(data).toHaveLength(1);
    expect(data![0]).toMatchObject({
      id: '1700000000001',
      title: 'Renomeada',
      slides: ['Linha 1\nLinha 2', ' '],
      fetched_at: 1_700_000_000_000,
      is_edited: false,
    });

    // An upsert that leaves columns out keeps their stored values.
    await client.from('hnv-songs').upsert({ id: '1700000000001', user_id: userId, is_edited: true });
    const merged = await client.from('hnv-songs').select('title,is_edited').eq('id', '1700000000001').maybeSingle();
    expect(merged.data).toEqual({ title: 'Renomeada', is_edited: true });

    const removed = await client.from('hnv-songs').delete().eq('id', '1700000000001');
    expect(removed.error).toBeNull();
    expect(removed.status).toBe(204);
    const none = await client.from('hnv-songs').select('updated_at').eq('id', '1700000000001').maybeSingle();
    expect(none).toMatchObject({ data: null, error: null, status: 200 });
  });

  it('inserts schedules, refuses a duplicate id and updates localFilePath', async () => {
    const { client, userId } = alice;
    const schedule = {
      id: crypto.randomUUID(),
      user_id: userId,
      name: 'Culto de domingo',
      date: '2026-11-04',
      songs: [{ id: 1, title: 'Hino', artist: '', type: 'lyrics', slides: ['Santo'] }],
      theme: { backgroundColor: '#000000', linesPerSlide: 4 },
      created_at: now(),
      updated_at: now(),
    };
    const inserted = await client.from('hnv-schedules').insert(schedule);
    expect(inserted.error).toBeNull();
    expect(inserted.status).toBe(201);

    const duplicate = await client.from('hnv-schedules').insert(schedule);
    expect(duplicate.error?.code).toBe('23505');
    expect(duplicate.status).toBe(409);

    const path = '/home/igreja/Documentos/HinovaPro/programacoes/domingo.hinv';
    const updated = await client.from('hnv-schedules').update({ localFilePath: path }).eq('id', schedule.id);
    expect(updated.error).toBeNull();
    expect(updated.status).toBe(204);
    const read = await client.from('hnv-schedules').select('*').eq('user_id', userId);
    expect(read.data).toEqual([{ ...schedule, localFilePath: path }]);
  });

  it('keeps one settings row per user through on_conflict user_id', async () => {
    const { client, userId } = alice;
    for (const clientUpdatedAt of [1, 2]) {
      const { error } = await client
        .from('hnv-settings')
        .upsert({ user_id: userId, theme: { clientUpdatedAt }, updated_at: now() }, { onConflict: 'user_id' });
      expect(error).toBeNull();
    }
    const { data } = await client.from('hnv-settings').select('theme, updated_at').eq('user_id', userId).maybeSingle();
    expect(data?.theme).toEqual({ clientUpdatedAt: 2 });
  });

  it('upserts setlists and returns the representation when asked', async () => {
    const { client, userId } = alice;
    const setlist = { id: crypto.randomUUID(), user_id: userId, name: 'Louvor', songs: [{ id: 7, title: 'A' }] };
    const { data, error, status } = await client.from('hnv-setlists').upsert(setlist).select();
    expect(error).toBeNull();
    expect(status).toBe(201);
    expect(data).toHaveLength(1);
    expect(data![0]).toMatchObject(setlist);
    expect(typeof data![0].created_at).toBe('string');
  });
});

describe('ownership', () => {
  it('lets nobody read, change or delete another account\u2019s rows', async () => {
    const id = '1800000000000';
    await alice.client.from('hnv-songs').upsert(songRow(alice.userId, id, 'Da Alice'));

    expect((await bob.client.from('hnv-songs').select('*').eq('user_id', alice.userId)).data).toEqual([]);
    expect((await bob.client.from('hnv-songs').select('*').eq('id', id)).data).toEqual([]);

    await bob.client.from('hnv-songs').update({ title: 'Invadida' }).eq('id', id);
    await bob.client.from('hnv-songs').delete().eq('id', id);
    const still = await alice.client.from('hnv-songs').select('title').eq('id', id).maybeSingle();
    expect(still.data).toEqual({ title: 'Da Alice' });

    const foreign = await bob.client.from('hnv-songs').upsert(songRow(alice.userId, id, 'Forjada'));
    expect(foreign.error?.code).toBe('42501');
    expect(foreign.status).toBe(403);

    const steal = await alice.client.from('hnv-songs').update({ user_id: bob.userId }).eq('id', id);
    expect(steal.error?.code).toBe('42501');

    // The same id in another account is that account's own row, not a clash.
    expect((await bob.client.from('hnv-songs').upsert(songRow(bob.userId, id, 'Do Bob'))).error).toBeNull();
    expect((await alice.client.from('hnv-songs').select('title').eq('id', id).maybeSingle()).data).toEqual({
      title: 'Da Alice',
    });
  });

  it('shows the anon role nothing and refuses its writes with 401', async () => {
    const anon = newClient(backend);
    expect((await anon.from('hnv-songs').select('*')).data).toEqual([]);
    const write = await anon.from('hnv-settings').upsert({ user_id: alice.userId, theme: {} });
    expect(write.error?.code).toBe('42501');
    expect(write.status).toBe(401);
  });
});

describe('bad requests', () => {
  it.each([
    ['an unknown table', (c: SupabaseClient) => c.from('hnv-nada').select('*'), 404, 'PGRST205'],
    ['an unknown column in select', (c: SupabaseClient) => c.from('hnv-songs').select('nope'), 400, '42703'],
    ['an unknown filter column', (c: SupabaseClient) => c.from('hnv-songs').select('*').eq('nope', 1), 400, '42703'],
    ['a bad filter operator', (c: SupabaseClient) => c.from('hnv-songs').select('*').filter('id', 'like', 'x'), 400, 'PGRST100'],
    ['an unknown body column', (c: SupabaseClient) => c.from('hnv-songs').insert({ id: 'x', nope: 1 }), 400, 'PGRST204'],
    ['a value of the wrong type', (c: SupabaseClient) => c.from('hnv-songs').update({ fetched_at: 'ontem' }).eq('id', '1'), 400, '22P02'],
    ['a conflict target that is not a key', (c: SupabaseClient) => c.from('hnv-songs').upsert({ id: '1' }, { onConflict: 'title' }), 400, '42P10'],
  ])('answers %s with a PostgREST error', async (_name, request, status, code) => {
    const result = await request(alice.client);
    expect(result.status).toBe(status);
    expect(result.error?.code).toBe(code);
    expect(result.error?.message).toBeTruthy();
  });

  it('answers malformed JSON and an expired token without changing anything', async () => {
    const session = (await alice.client.auth.getSession()).data.session!;
    const headers = {
      apikey: backend.anonKey,
      Authorization: `Bearer ${session.access_token}`,
      'Content-Type': 'application/json',
    };
    const bad = await fetch(`${backend.url}/rest/v1/hnv-songs`, { method: 'POST', headers, body: '{"id":' });
    expect(bad.status).toBe(400);
    expect((await bad.json()).code).toBe('PGRST102');

    const noKey = await fetch(`${backend.url}/rest/v1/hnv-songs`, { headers: { Authorization: headers.Authorization } });
    expect(noKey.status).toBe(401);

    const tooBig = await fetch(`${backend.url}/rest/v1/hnv-songs`, {
      method: 'POST',
      headers,
      body: JSON.stringify({ id: 'grande', user_id: alice.userId, title: 'x'.repeat(9 * 1024 * 1024) }),
    });
    expect(tooBig.status).toBe(413);
    expect((await alice.client.from('hnv-songs').select('id').eq('id', 'grande')).data).toEqual([]);

    const expired = await fetch(`${backend.url}/rest/v1/hnv-songs?select=*`, {
      headers: { ...headers, Authorization: `Bearer ${expiredToken(alice.userId)}` },
    });
    expect(expired.status).toBe(401);
    expect((await expired.json()).code).toBe('PGRST303');
  });
});
