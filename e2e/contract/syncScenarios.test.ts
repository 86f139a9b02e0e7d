// Scripted cases of the synchronisation that the random run seldom hits, most of them a way two
// computers on one account could lose an edit or bring a deletion back: a slow clock, a write
// that lands late, an upload the backend did but the device never heard of, a device offline
// while another deletes, a theme changed offline, unsent work through a restart and a sign-out;
// and a setlist saved together with a schedule.
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { SupabaseClient } from '@supabase/supabase-js';
import { newClient, sleep, startBackend, uniqueEmail, waitFor, type Backend } from './support/backend';
import { settle, startDevice, type Device } from './support/devices';
import { nextStamp } from '../../src/data/stamping';
import { isoTime, type Schedule, type Setlist, type Song } from '../../src/model/records';
import { DEFAULT_THEME } from '../../src/model/theme';

let backend: Backend;
beforeAll(async () => {
  backend = await startBackend();
});
afterAll(async () => {
  await backend?.stop();
});

const PASSWORD = 'senha-forte-1';

/** Two computers on a fresh account, with their clock skews, and a client that reads the cloud. */
async function twoComputers(skews: [number, number] = [0, 0]) {
  const email = uniqueEmail('cenario');
  await newClient(backend).auth.signUp({ email, password: PASSWORD });
  const [a, b] = await Promise.all(skews.map((skew, index) => startDevice(backend, 'ab'[index], skew, email, PASSWORD)));
  const cloud = newClient(backend);
  await cloud.auth.signInWithPassword({ email, password: PASSWORD });
  return { a, b, cloud };
}

interface KindUnderTest {
  table: string;
  list(device: Device): Array<{ id: string | number; updatedAt?: string }>;
  create(device: Device, name: string): string | number;
  /** Saves the device's copy renamed, stamped as the screens stamp an edit. */
  rename(device: Device, id: string | number, name: string): void;
  nameOf(record: unknown): string;
  cloudName(row: Record<string, unknown>): string;
}

const find = <T extends { id: string | number }>(list: readonly T[], id: string | number) => list.find((record) => String(record.id) === String(id))!;

const KINDS: Record<'songs' | 'setlists' | 'schedules', KindUnderTest> = {
  songs: {
    table: 'hnv-songs',
    list: (device) => device.state().songs,
    create(device, title) {
      const id = device.now();
      device.actions.saveSong({ id, title, artist: 'Coral', slides: ['Santo'], updatedAt: isoTime(device.now()) });
      return id;
    },
    rename(device, id, title) {
      const song = find(device.state().songs, id);
      device.actions.saveSong({ ...song, title, isEdited: true, updatedAt: nextStamp(device.now(), song.updatedAt) });
    },
    nameOf: (record) => (record as Song).title,
    cloudName: (row) => String(row.title),
  },
  setlists: {
    table: 'hnv-setlists',
    list: (device) => device.state().setlists,
    create(device, name) {
      const setlist: Setlist = { id: crypto.randomUUID(), name, songs: [], createdAt: isoTime(device.now()), updatedAt: isoTime(device.now()) };
      device.actions.saveSetlist(setlist);
      return setlist.id;
    },
    rename(device, id, name) {
      const setlist = find(device.state().setlists, id);
      device.actions.saveSetlist({ ...setlist, name, updatedAt: nextStamp(device.now(), setlist.updatedAt) });
    },
    nameOf: (record) => (record as Setlist).name,
    cloudName: (row) => String(row.name),
  },
  schedules: {
    table: 'hnv-schedules',
    list: (device) => device.state().schedules,
    create(device, name) {
      const stamp = isoTime(device.now());
      const schedule: Schedule = { id: crypto.randomUUID(), name, date: '2026-11-04', songs: [], theme: { ...DEFAULT_THEME }, createdAt: stamp, updatedAt: stamp };
      device.actions.saveSchedule(schedule, { create: true });
      return schedule.id;
    },
    rename(device, id, name) {
      const schedule = find(device.state().schedules, id);
      device.actions.saveSchedule({ ...schedule, name, updatedAt: nextStamp(device.now(), schedule.updatedAt) });
    },
    nameOf: (record) => (record as Schedule).name,
    cloudName: (row) => String(row.name),
  },
};

async function cloudRows(cloud: SupabaseClient, table: string): Promise<Array<Record<string, unknown>>> {
  const { data, error } = await cloud.from(table).select('*');
  if (error) throw new Error(error.message);
  return data ?? [];
}

describe('scripted synchronisation cases', () => {
  // A clock 90 s slow edits a record right after a computer with a good clock did: the slow
  // edit is stamped after the one it replaces and sent with that stamp, so it wins everywhere.
  it.each(['songs', 'setlists', 'schedules'] as const)('an edit from a slow clock wins over the one it replaced (%s)', async (kind) => {
    const under = KINDS[kind];
    const { a: slow, b: good, cloud } = await twoComputers([-90_000, 0]);
    const id = under.create(good, 'Original');
    await waitFor(() => under.list(slow).some((record) => String(record.id) === String(id)), 5000, 'a cópia no relógio lento');
    under.rename(good, id, 'Editada no relógio certo');
    await waitFor(() => under.nameOf(find(under.list(slow), id)) === 'Editada no relógio certo', 5000, 'a edição no relógio lento');
    under.rename(slow, id, 'Editada no relógio lento');
    await settle([slow, good]);

    const row = (await cloudRows(cloud, under.table)).find((entry) => String(entry.id) === String(id))!;
    expect([under.nameOf(find(under.list(slow), id)), under.nameOf(find(under.list(good), id)), under.cloudName(row)]).toEqual(
      Array(3).fill('Editada no relógio lento'),
    );
    slow.stop();
    good.stop();
  });

  // Each case deletes a song on one computer while a copy of it is still on its way somewhere;
  // in the end neither computer nor the cloud holds it.
  type Script = (a: Device, b: Device, cloud: SupabaseClient) => Promise<void>;
  it.each<[string, Script]>([
    [
      'a write that was in flight lands after the deletion',
      async (a, b, cloud) => {
        const id = KINDS.songs.create(a, 'Santo');
        await a.actions.idle();
        await waitFor(() => b.state().songs.length === 1, 5000, 'a música em b');
        const row = (await cloudRows(cloud, 'hnv-songs'))[0];
        await b.actions.deleteSong(id);
        await cloud.from('hnv-songs').upsert(row);
      },
    ],
    [
      'an upload the backend did but whose answer was lost',
      async (a, b) => {
        a.setLink('halfway');
        const id = KINDS.songs.create(a, 'Santo');
        await a.actions.idle();
        await waitFor(() => b.state().songs.length === 1, 5000, 'a música em b');
        await b.actions.deleteSong(id);
        await sleep(500);
        // Back online without having heard of the deletion, the device takes its song for one the
        // cloud never had and sends it again.
        a.setLink('announced');
        a.setLink('up');
        await a.actions.idle();
      },
    ],
    [
      'a computer offline (and restarted) while the other deletes, which then quits',
      async (a, b) => {
        const id = KINDS.songs.create(a, 'Santo');
        await waitFor(() => b.state().songs.length === 1, 5000, 'a música em b');
        b.setLink('announced');
        await b.restart();
        await a.actions.deleteSong(id);
        a.stop();
      },
    ],
  ])('a deleted song stays deleted: %s', async (_name, run) => {
    const { a, b, cloud } = await twoComputers();
    await run(a, b, cloud);
    await settle([a, b]);
    expect(await cloudRows(cloud, 'hnv-songs')).toEqual([]);
    expect([a.state().songs, b.state().songs]).toEqual([[], []]);
    a.stop();
    b.stop();
  });

  // An edit whose write never got through, the program restarted offline, then "Sair": the edit
  // stays on this computer and reaches the cloud and the other computer at the next sign-in.
  it('an unsent edit survives a restart and a sign-out', async () => {
    const { a, b, cloud } = await twoComputers();
    const id = KINDS.songs.create(a, 'Original');
    await waitFor(() => b.state().songs.length === 1, 5000, 'a música em b');
    a.setLink('silent');
    KINDS.songs.rename(a, id, 'Editada sem rede');
    await a.actions.idle();
    a.setLink('announced');
    await a.restart();
    a.actions.clearForSignOut(a.state().userId!);
    a.setLink('up');
    await a.restart();
    await settle([a, b]);
    const [row] = await cloudRows(cloud, 'hnv-songs');
    expect([a.state().songs[0]?.title, b.state().songs[0]?.title, row?.title]).toEqual(Array(3).fill('Editada sem rede'));
    a.stop();
    b.stop();
  });

  // A setlist saved with a schedule: the schedule takes the songs it lacks, the open one's items
  // follow, and both records reach the other computer; a schedule made offline is not sent.
  it('a setlist saved together with a schedule', async () => {
    const { a, b, cloud } = await twoComputers();
    const stamp = isoTime(a.now());
    const held = { id: 7, title: 'Oceanos', artist: 'Hillsong', slides: ['Tu me chamas'], updatedAt: stamp };
    const service: Schedule = { id: crypto.randomUUID(), name: 'Culto', date: '2026-11-08', songs: [held], theme: { ...DEFAULT_THEME }, createdAt: stamp, updatedAt: stamp };
    const local: Schedule = { ...service, id: crypto.randomUUID(), name: 'Sem rede', songs: [], isLocal: true };
    a.actions.saveSchedule(service, { create: true });
    a.actions.saveSchedule(local, { create: true });
    a.actions.openSchedule(service.id);
    a.actions.openingFinished();
    await waitFor(() => b.state().schedules.length === 1, 5000, 'a programação em b');

    const songs = [
      { id: 1, title: 'OCEANOS', artist: 'hillsong' },
      { id: 77, title: 'Nova', artist: 'Coral', apiId: '77', apiProvider: 'lrclib' },
    ];
    const setlist: Setlist = { id: crypto.randomUUID(), name: 'Domingo', songs, createdAt: isoTime(a.now()), updatedAt: isoTime(a.now()) };
    a.actions.saveSetlist(setlist, service.id);
    a.actions.saveSetlist({ ...setlist, id: crypto.randomUUID() }, local.id);
    await a.actions.idle();
    const titles = (items: Array<{ title: string }>) => items.map((item) => item.title);
    expect(titles(a.state().workingItems)).toEqual(['Oceanos', 'Nova']);
    expect(titles(find(a.state().schedules, local.id).songs)).toEqual(['OCEANOS', 'Nova']);
    const rows = await cloudRows(cloud, 'hnv-schedules');
    expect(rows.map((row) => row.id)).toEqual([service.id]);
    expect(titles(rows[0].songs as Array<{ title: string }>)).toEqual(['Oceanos', 'Nova']);
    await waitFor(() => b.state().schedules[0]?.songs.length === 2 && b.state().setlists.length === 2, 5000, 'a associação em b');
    a.stop();
    b.stop();
  });

  // A theme changed offline is newer than the settings row: the load after reconnection keeps it
  // and sends it, instead of adopting the older row.
  it('a theme changed offline survives a restart and the reconnection load, and reaches the other computer', async () => {
    const { a, b, cloud } = await twoComputers();
    const setFont = (device: Device, fontSize: number) => {
      const theme = device.state().theme;
      device.actions.setTheme({ ...theme, fontSize, clientUpdatedAt: Math.max(device.now(), (theme.clientUpdatedAt ?? 0) + 1) });
    };
    setFont(a, 40);
    await waitFor(() => b.state().theme.fontSize === 40, 5000, 'o tema de a em b');
    b.setLink('announced');
    setFont(b, 60);
    await sleep(1200);
    await b.restart();
    expect(b.state().theme.fontSize).toBe(60);
    await settle([a, b]);
    const { data } = await cloud.from('hnv-settings').select('theme').maybeSingle();
    expect([a.state().theme.fontSize, b.state().theme.fontSize, (data?.theme as { fontSize?: number }).fontSize]).toEqual([60, 60, 60]);
    a.stop();
    b.stop();
  });
});
