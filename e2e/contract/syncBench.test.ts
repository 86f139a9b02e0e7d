// Figures of the synchronisation, run only with HINOVA_BENCH=1 (they take a minute):
// - sign-in with 5,000 songs, 200 schedules and 100 setlists: the time from the last row read to
//   the loaded flag with the keys written (main-thread work), the stored size, and the cost of
//   one edit's write-through;
// - an edit reaching the other computer's working set, 200 edits: p50 and p95.
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { newClient, sleep, startBackend, uniqueEmail, waitFor, type Backend } from './support/backend';
import { startDevice } from './support/devices';
import { isoTime } from '../../src/model/records';
import { DEFAULT_THEME } from '../../src/model/theme';

const enabled = process.env.HINOVA_BENCH === '1';
let backend: Backend;
beforeAll(async () => {
  if (enabled) backend = await startBackend();
});
afterAll(async () => {
  await backend?.stop();
});

const percentile = (values: number[], p: number) => [...values].sort((a, b) => a - b)[Math.min(values.length - 1, Math.floor((p / 100) * values.length))];

describe.runIf(enabled)('synchronisation figures', () => {
  it('sign-in with a large library and edits between two computers', async () => {
    const email = uniqueEmail('bench');
    const password = 'senha-forte-1';
    const client = newClient(backend);
    const { data } = await client.auth.signUp({ email, password });
    const userId = data.user!.id;
    const now = Date.now();
    const verse = 'Santo, santo, santo, Deus onipotente\nCedo de manhã cantaremos teu louvor\nSanto, santo, santo, Deus misericordioso\nTrino e uno, Deus de amor';
    for (let start = 0; start < 5000; start += 500) {
      const rows = Array.from({ length: 500 }, (_, i) => ({
        id: String(now + start + i), user_id: userId, title: `Canção ${start + i}`, artist: 'Coral', slides: [verse, verse, verse, verse, verse, verse],
        type: 'lyrics', is_edited: true, updated_at: isoTime(now),
      }));
      expect((await client.from('hnv-songs').upsert(rows)).error).toBeNull();
    }
    const schedules = Array.from({ length: 200 }, (_, i) => ({
      id: crypto.randomUUID(), user_id: userId, name: `Culto ${i}`, date: '2026-11-04', theme: DEFAULT_THEME,
      songs: Array.from({ length: 8 }, (_, j) => ({ id: j + 1, title: `Canção ${j}`, artist: 'Coral', slides: [verse, verse] })),
      created_at: isoTime(now), updated_at: isoTime(now),
    }));
    expect((await client.from('hnv-schedules').upsert(schedules)).error).toBeNull();
    const setlists = Array.from({ length: 100 }, (_, i) => ({ id: crypto.randomUUID(), user_id: userId, name: `Lista ${i}`, songs: [], created_at: isoTime(now), updated_at: isoTime(now) }));
    expect((await client.from('hnv-setlists').upsert(setlists)).error).toBeNull();

    const started = performance.now();
    const device = await startDevice(backend, 'grande', 0, email, password);
    const total = performance.now() - started;
    const afterLastRow = device.timings.loadedAt - device.timings.lastAnswerAt;
    expect(device.state().songs).toHaveLength(5000);
    const stored = device.storage.keys().reduce((sum, key) => sum + (device.storage.getItem(key)?.length ?? 0), 0);

    // One edit: the working set changes and the whole library is written through.
    const song = device.state().songs[2500];
    const editStarted = performance.now();
    device.actions.saveSong({ ...song, title: 'Editada', updatedAt: isoTime(Date.now()) });
    const editCost = performance.now() - editStarted;
    device.stop();

    // Propagation between two computers on a small library.
    const small = uniqueEmail('eco');
    await newClient(backend).auth.signUp({ email: small, password });
    const [a, b] = await Promise.all([startDevice(backend, 'a', 0, small, password), startDevice(backend, 'b', 0, small, password)]);
    await sleep(500);
    const delays: number[] = [];
    for (let i = 0; i < 200; i++) {
      const title = `edição ${i}`;
      const sent = performance.now();
      a.actions.saveSong({ id: 7, title, artist: 'Coral', slides: ['x'], updatedAt: isoTime(Date.now() + i) });
      await waitFor(() => b.state().songs[0]?.title === title, 5000, title);
      delays.push(performance.now() - sent);
    }
    a.stop();
    b.stop();
    console.log(
      `5000 músicas: entrada total ${total.toFixed(0)} ms, da última resposta ao carregado ${afterLastRow.toFixed(0)} ms; armazenado ${(stored / 1024 / 1024).toFixed(1)} MiB; ` +
        `escrita de uma edição ${editCost.toFixed(1)} ms; eco p50 ${percentile(delays, 50).toFixed(1)} ms, p95 ${percentile(delays, 95).toFixed(1)} ms`,
    );
  }, 300_000);
});
