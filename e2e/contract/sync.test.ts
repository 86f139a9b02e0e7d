// Several computers on one account, each with its own clock skew and a link the test cuts in
// different ways, doing seeded random work on songs, setlists, schedules, the open schedule's
// items and the theme, with restarts and sign-outs. Then every link heals and, once quiet,
// devices and cloud must hold the same library; a record never deleted holds its latest-stamped
// edit; a deleted one is absent or holds an edit stamped after its deletion.
// The seed is printed; HINOVA_SYNC_SEED replays it (HINOVA_SYNC_STEPS sets the length).
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { newClient, sleep, startBackend, uniqueEmail, type Backend } from './support/backend';
import { settle, startDevice, type LinkState } from './support/devices';
import { nextStamp } from '../../src/data/stamping';
import { isoTime, type Schedule, type Setlist, type Song } from '../../src/model/records';
import { DEFAULT_THEME } from '../../src/model/theme';
import { instant } from '../../src/data/sync/instants';

let backend: Backend;
beforeAll(async () => {
  backend = await startBackend();
});
afterAll(async () => {
  await backend?.stop();
});

function seededRandom(seed: number): () => number {
  let a = seed >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

type Kind = 'songs' | 'setlists' | 'schedules';

/** What the test knows was done to each record: its edits' stamps and its deletions' times. */
class History {
  edits = new Map<string, number[]>();
  deletions = new Map<string, number[]>();
  edited(kind: Kind, id: string | number, stamp: string) {
    const key = `${kind}:${id}`;
    this.edits.set(key, [...(this.edits.get(key) ?? []), instant(stamp)!]);
  }
  deleted(kind: Kind, id: string | number, at: number) {
    const key = `${kind}:${id}`;
    this.deletions.set(key, [...(this.deletions.get(key) ?? []), at]);
  }
}

const summary = (list: Array<{ id: string | number; updatedAt?: string }>) =>
  list.map((record) => `${record.id}@${instant(record.updatedAt)}`).sort();

async function runScenario(seed: number, steps: number) {
  const random = seededRandom(seed);
  const pick = <T,>(list: readonly T[]): T => list[Math.floor(random() * list.length)];
  const email = uniqueEmail('sync');
  const password = 'senha-forte-1';
  await newClient(backend).auth.signUp({ email, password });
  const skews = [0, -90_000, 45_000];
  const devices = await Promise.all(skews.map((skew, index) => startDevice(backend, `d${index}`, skew, email, password)));
  const history = new History();
  let counter = 0;

  for (let step = 0; step < steps; step++) {
    const device = pick(devices);
    const set = device.state();
    const now = device.now();
    const roll = random();
    if (roll < 0.12) {
      device.setLink(pick<LinkState>(['up', 'up', 'announced', 'silent', 'halfway']));
    } else if (roll < 0.17) {
      // A restart, or "Sair" and signing in again: what the cloud has not confirmed must survive both.
      if (random() < 0.5) device.actions.clearForSignOut(set.userId!);
      await device.restart();
    } else if (roll < 0.42) {
      const existing = set.songs.length > 0 && random() < 0.6 ? pick(set.songs) : null;
      const song: Song = existing
        ? { ...existing, title: `${existing.title.split('#')[0]}#${++counter}`, isEdited: true, updatedAt: nextStamp(now, existing.updatedAt) }
        : { id: now + ++counter, title: `song${counter}`, artist: device.name, slides: [`letra ${counter}`], updatedAt: isoTime(now) };
      history.edited('songs', song.id, song.updatedAt!);
      device.actions.saveSong(song);
    } else if (roll < 0.5 && set.songs.length > 0) {
      const song = pick(set.songs);
      history.deleted('songs', song.id, instant(nextStamp(now, song.updatedAt))!);
      void device.actions.deleteSong(song.id);
    } else if (roll < 0.62) {
      const existing = set.setlists.length > 0 && random() < 0.5 ? pick(set.setlists) : null;
      const setlist: Setlist = existing
        ? { ...existing, name: `lista#${++counter}`, updatedAt: nextStamp(now, existing.updatedAt) }
        : { id: crypto.randomUUID(), name: `lista${++counter}`, songs: [], createdAt: isoTime(now), updatedAt: isoTime(now) };
      history.edited('setlists', setlist.id, setlist.updatedAt);
      device.actions.saveSetlist(setlist);
    } else if (roll < 0.67 && set.setlists.length > 0) {
      const setlist = pick(set.setlists);
      history.deleted('setlists', setlist.id, instant(nextStamp(now, setlist.updatedAt))!);
      void device.actions.deleteSetlist(setlist.id);
    } else if (roll < 0.77) {
      const existing = set.schedules.length > 0 && random() < 0.5 ? pick(set.schedules) : null;
      const schedule: Schedule = existing
        ? { ...existing, name: `culto#${++counter}`, updatedAt: nextStamp(now, existing.updatedAt) }
        : { id: crypto.randomUUID(), name: `culto${++counter}`, date: '2026-11-04', songs: [], theme: { ...DEFAULT_THEME }, createdAt: isoTime(now), updatedAt: isoTime(now) };
      history.edited('schedules', schedule.id, schedule.updatedAt);
      device.actions.saveSchedule(schedule, { create: !existing });
    } else if (roll < 0.8 && set.schedules.length > 0) {
      const schedule = pick(set.schedules);
      history.deleted('schedules', schedule.id, instant(nextStamp(now, schedule.updatedAt))!);
      void device.actions.deleteSchedule(schedule.id);
    } else if (roll < 0.9 && set.schedules.length > 0) {
      const schedule = set.openScheduleId ? set.schedules.find((entry) => entry.id === set.openScheduleId) : pick(set.schedules);
      if (schedule && set.openScheduleId !== schedule.id) {
        device.actions.openSchedule(schedule.id);
        device.actions.openingFinished();
      } else if (schedule) {
        const item = { id: now + ++counter, title: `item${counter}`, artist: '', slides: ['x'], updatedAt: isoTime(now) };
        device.actions.changeItems([...device.state().workingItems, item]);
        history.edited('schedules', schedule.id, device.state().schedules.find((entry) => entry.id === schedule.id)!.updatedAt);
      }
    } else {
      const clientUpdatedAt = Math.max(now, (set.theme.clientUpdatedAt ?? 0) + 1);
      device.actions.setTheme({ ...set.theme, fontSize: 30 + Math.floor(random() * 40), clientUpdatedAt });
    }
    await sleep(Math.floor(random() * 120));
  }

  await settle(devices);

  const reader = newClient(backend);
  await reader.auth.signInWithPassword({ email, password });
  const cloud = {
    songs: ((await reader.from('hnv-songs').select('*')).data ?? []).map((row) => ({ id: Number(row.id), updatedAt: row.updated_at as string })),
    setlists: ((await reader.from('hnv-setlists').select('*')).data ?? []).map((row) => ({ id: row.id as string, updatedAt: row.updated_at as string })),
    schedules: ((await reader.from('hnv-schedules').select('*')).data ?? []).map((row) => ({ id: row.id as string, updatedAt: row.updated_at as string })),
  };
  const settings = (await reader.from('hnv-settings').select('*').maybeSingle()).data;

  const problems: string[] = [];
  for (const kind of ['songs', 'setlists', 'schedules'] as const) {
    for (const device of devices) {
      const held = summary(device.state()[kind]);
      if (JSON.stringify(held) !== JSON.stringify(summary(cloud[kind]))) problems.push(`${device.name} ${kind}: ${held.join(',')} ≠ nuvem ${summary(cloud[kind]).join(',')}`);
      const stored = JSON.parse(device.storage.getItem(`hinovapro_${kind}_${device.state().userId}`) ?? '[]');
      if (JSON.stringify(summary(stored)) !== JSON.stringify(held)) problems.push(`${device.name} ${kind}: armazenamento difere da memória`);
    }
    const inCloud = new Map(cloud[kind].map((record) => [String(record.id), instant(record.updatedAt)!]));
    for (const [key, stamps] of history.edits) {
      if (!key.startsWith(`${kind}:`)) continue;
      const id = key.slice(kind.length + 1);
      const latest = Math.max(...stamps);
      const deletions = history.deletions.get(key) ?? [];
      const lastDeletion = deletions.length ? Math.max(...deletions) : null;
      const stamp = inCloud.get(id);
      if (lastDeletion === null && stamp !== latest) problems.push(`${key}: nunca apagado, nuvem ${stamp} ≠ última edição ${latest}`);
      if (lastDeletion !== null && stamp !== undefined && stamp <= lastDeletion && !(stamp === latest && latest > Math.min(...deletions)))
        problems.push(`${key}: apagado em ${lastDeletion} mas voltou com ${stamp}`);
    }
  }
  const themes = devices.map((device) => device.state().theme.clientUpdatedAt ?? 0);
  const cloudTheme = (settings?.theme as { clientUpdatedAt?: number } | undefined)?.clientUpdatedAt ?? 0;
  if (new Set([...themes, cloudTheme]).size !== 1) problems.push(`temas: ${themes.join(',')} nuvem ${cloudTheme}`);

  for (const device of devices) device.stop();
  return problems;
}

describe('synchronisation across computers', () => {
  it('converges without losing edits or bringing deletions back', async () => {
    const seed = Number(process.env.HINOVA_SYNC_SEED ?? Math.floor(Math.random() * 2 ** 31));
    const steps = Number(process.env.HINOVA_SYNC_STEPS ?? 60);
    console.log(`semente da sincronização: HINOVA_SYNC_SEED=${seed}`);
    expect(await runScenario(seed, steps)).toEqual([]);
  }, 120_000);
});
