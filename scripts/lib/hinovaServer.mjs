// What the benchmarks share: a hinova-server of their own (a fresh data folder on loopback,
// removed at stop), the sign-up that gives a page a loaded, empty library, and a schedule of the
// benchmark's songs open on the production bundle.
import { spawn } from 'node:child_process';
import { existsSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { createInterface } from 'node:readline';
import { preview } from 'vite';
import { launchChromium, REPO_ROOT } from './browser.mjs';

/**
 * HINOVA_SERVER_BIN points at another hinova-server than build/server/hinova-server. `extraArgs`
 * go to the server as they are (e.g. the phone remote's LAN listener, reported as `remoteUrl`).
 */
export async function startServer(extraArgs = []) {
  const binary = process.env.HINOVA_SERVER_BIN ?? resolve(REPO_ROOT, 'build/server/hinova-server');
  if (!existsSync(binary)) throw new Error(`hinova-server não encontrado em ${binary}`);
  const dataDir = mkdtempSync(join(tmpdir(), 'hinova-bench-'));
  const child = spawn(binary, ['--data-dir', dataDir, '--port', '0', ...extraArgs], { stdio: ['ignore', 'pipe', 'inherit'] });
  const line = await new Promise((done, fail) => {
    createInterface({ input: child.stdout }).once('line', done);
    child.once('exit', (code) => fail(new Error(`hinova-server saiu com código ${code}`)));
  });
  const { url, anon_key: anonKey, remote_url: remoteUrl } = JSON.parse(line);
  return {
    url,
    anonKey,
    remoteUrl,
    async stop() {
      const exited = new Promise((done) => child.once('exit', done));
      child.kill('SIGTERM');
      await exited;
      rmSync(dataDir, { recursive: true, force: true });
    },
  };
}

/** Registers a new operator on the page's login screen and waits for the library to load. */
export async function signUp(page, email) {
  await page.getByRole('tab', { name: 'Criar Conta' }).click();
  await page.locator('input[name="email"]').fill(email);
  await page.locator('input[name="password"]').fill('louvor-2026');
  await page.getByRole('button', { name: 'CRIAR CONTA GRÁTIS' }).click();
  await page.getByTestId('startup-overlay').waitFor({ state: 'detached', timeout: 30_000 });
  await page.waitForFunction(() => window.__hinovaStore?.getState().state.library.loaded === true, undefined, { timeout: 30_000 });
}

export const WORDS = 'graça amor santo glória louvor senhor reino paz luz fiel justo eterno poder vida cruz'.split(' ');

/** Line k of generated slide n: four to seven words, different from slide to slide. */
export const lyricLine = (n, k) => Array.from({ length: 4 + ((n + k) % 4) }, (_, w) => WORDS[(n * 3 + k * 5 + w) % WORDS.length]).join(' ');

/**
 * A benchmark's signed-in control page on the production bundle: its own server, the bundle on
 * loopback, Chromium at 1920 × 1080, a new operator, and a schedule of `songs` open on the first.
 * `close` stops all three; `server` is the started server (with `serverArgs`).
 */
export async function openBenchSchedule(email, songs, serverArgs = []) {
  if (!existsSync(resolve(REPO_ROOT, 'dist/index.html'))) throw new Error('dist/ ausente: rode "npm run build" antes.');
  const server = await startServer(serverArgs);
  const site = await preview({ root: REPO_ROOT, logLevel: 'silent', preview: { host: '127.0.0.1', port: 0, strictPort: false, open: false } });
  const browser = await launchChromium();
  const close = async () => {
    await browser.close();
    await site.close();
    await server.stop();
  };
  try {
    const page = await browser.context.newPage();
    const origin = `http://127.0.0.1:${site.httpServer.address().port}`;
    await page.goto(`${origin}/?backendUrl=${encodeURIComponent(server.url)}&backendAnonKey=${encodeURIComponent(server.anonKey)}`);
    await signUp(page, email);
    await page.evaluate((items) => {
      const { library, live } = window.__hinovaStore.getState().actions;
      const now = new Date().toISOString();
      const id = crypto.randomUUID();
      const theme = window.__hinovaStore.getState().state.library.theme;
      library.saveSchedule({ id, name: 'Benchmark', date: '2026-12-13', songs: items.map((song) => ({ ...song, updatedAt: now })), theme, createdAt: now, updatedAt: now }, { create: true });
      live.openSchedule(id);
    }, songs);
    await page.getByTestId('slide-views').waitFor();
    return { page, server, close };
  } catch (error) {
    await close();
    throw error;
  }
}
