// Bounded realtime load on a private hinova-server over loopback: CLIENTS subscribed devices of
// one account, one writer upserting RATE songs per second for DURATION seconds; reports the
// delivery latency (from sending the upsert to a device receiving the change), the upserts per
// second the server sustained, and its resident memory. The devices run in WORKERS threads so
// the measuring client is not the bottleneck. Every knob has a hard ceiling so the script can
// never turn into an open-ended flood.
//   npm run bench:realtime      (CLIENTS=20 RATE=100 DURATION=30 WORKERS=1 by default)
import { spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { createInterface } from 'node:readline';
import { Worker, isMainThread, parentPort, workerData } from 'node:worker_threads';
import { createClient } from '@supabase/supabase-js';

// Wall-clock milliseconds: the one clock every thread of the process reads alike.
const now = () => Date.now();
const client = (url, anonKey) =>
  createClient(url, anonKey, {
    auth: { persistSession: false, autoRefreshToken: false },
    realtime: { transport: globalThis.WebSocket },
  });

if (!isMainThread) {
  // A worker: some subscribed devices, reporting each delivery's latency.
  const { url, anonKey, session, count } = workerData;
  const latencies = [];
  const devices = [];
  for (let i = 0; i < count; i += 1) {
    const device = client(url, anonKey);
    await device.auth.setSession(session);
    await new Promise((subscribed, failed) =>
      device
        .channel('hinova-realtime-changes')
        .on('postgres_changes',
          { event: '*', schema: 'public', table: 'hnv-songs', filter: `user_id=eq.${session.user.id}` },
          (change) => latencies.push(now() - Number(change.new.title)))
        .subscribe((status) => (status === 'SUBSCRIBED' ? subscribed() : status !== 'CLOSED' && failed(status))),
    );
    devices.push(device);
  }
  parentPort.postMessage({ ready: true });
  parentPort.once('message', async () => {
    for (const device of devices) await device.removeAllChannels();
    parentPort.postMessage({ latencies });
  });
} else {
  const bounded = (name, fallback, max) => Math.min(Math.max(1, Number(process.env[name] ?? fallback) || fallback), max);
  const CLIENTS = bounded('CLIENTS', 20, 50);
  const RATE = bounded('RATE', 100, 500);
  const DURATION = bounded('DURATION', 30, 60);
  const WORKERS = Math.min(bounded('WORKERS', 1, 8), CLIENTS);
  const binary = process.env.HINOVA_SERVER_BIN ?? resolve('build/server/hinova-server');

  const dataDir = mkdtempSync(join(tmpdir(), 'hinova-bench-'));
  const server = spawn(binary, ['--data-dir', dataDir, '--host', '127.0.0.1', '--port', '0'], {
    stdio: ['ignore', 'pipe', 'inherit'],
  });
  const memory = (field) =>
    Number(readFileSync(`/proc/${server.pid}/status`, 'utf8').match(new RegExp(`${field}:\\s+(\\d+)`))[1]);
  try {
    const { url, anon_key: anonKey } = JSON.parse(
      await new Promise((done) => createInterface({ input: server.stdout }).once('line', done)),
    );
    const writer = client(url, anonKey);
    const { data } = await writer.auth.signUp({ email: `bench.${Date.now()}@example.com`, password: 'bench-senha' });
    const userId = data.user.id;

    const workers = Array.from({ length: WORKERS }, (_, i) => {
      const count = Math.floor(CLIENTS / WORKERS) + (i < CLIENTS % WORKERS ? 1 : 0);
      return new Worker(new URL(import.meta.url), { workerData: { url, anonKey, session: data.session, count } });
    });
    await Promise.all(workers.map((w) => new Promise((ready) => w.once('message', ready))));
    const rssSubscribed = memory('VmRSS');

    let done = 0;
    let failed = 0;
    const roundTrips = [];
    const pending = [];
    const total = RATE * DURATION;
    const started = performance.now();
    for (let seq = 0; seq < total; seq += 1) {
      const wait = started + (seq * 1000) / RATE - performance.now();
      if (wait > 0) await new Promise((r) => setTimeout(r, wait));
      const row = { id: String(seq % 200), user_id: userId, title: String(now()), slides: ['Linha'] };
      const sent = performance.now();
      pending.push(
        writer.from('hnv-songs').upsert(row).then(({ error }) => {
          roundTrips.push(performance.now() - sent);
          if (error) failed += 1;
          else done += 1;
        }),
      );
    }
    await Promise.all(pending);
    const elapsed = (performance.now() - started) / 1000;
    await new Promise((r) => setTimeout(r, 1000));  // let the last deliveries land
    const rssEnd = memory('VmRSS');

    const latencies = (
      await Promise.all(
        workers.map((w) => new Promise((reply) => { w.once('message', (m) => reply(m.latencies)); w.postMessage('stop'); })),
      )
    ).flat().sort((a, b) => a - b);
    await Promise.all(workers.map((w) => w.terminate()));
    roundTrips.sort((a, b) => a - b);
    const pct = (p, sorted = latencies) => sorted[Math.min(sorted.length - 1, Math.floor((p / 100) * sorted.length))]?.toFixed(1);
    console.log(JSON.stringify({
      clients: CLIENTS,
      target_upserts_per_s: RATE,
      seconds: DURATION,
      upserts_ok: done,
      upserts_failed: failed,
      sustained_upserts_per_s: Number((done / elapsed).toFixed(1)),
      deliveries: `${latencies.length}/${total * CLIENTS}`,
      latency_ms: { p50: pct(50), p99: pct(99), max: latencies.at(-1)?.toFixed(1) },
      upsert_round_trip_ms: { p50: pct(50, roundTrips), p99: pct(99, roundTrips) },
      server_rss_kib: { subscribed: rssSubscribed, end: rssEnd, peak: memory('VmHWM') },
    }, null, 2));
  } finally {
    server.kill('SIGTERM');
    await new Promise((r) => server.once('exit', r));
    rmSync(dataDir, { recursive: true, force: true });
  }
}
