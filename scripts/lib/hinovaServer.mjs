// A hinova-server of a script's own (a fresh data folder on loopback, removed at stop) and the
// sign-up that gives a benchmark page a loaded, empty library.
import { spawn } from 'node:child_process';
import { existsSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { createInterface } from 'node:readline';
import { REPO_ROOT } from './browser.mjs';

/** HINOVA_SERVER_BIN points at another hinova-server than build/server/hinova-server. */
export async function startServer() {
  const binary = process.env.HINOVA_SERVER_BIN ?? resolve(REPO_ROOT, 'build/server/hinova-server');
  if (!existsSync(binary)) throw new Error(`hinova-server não encontrado em ${binary}`);
  const dataDir = mkdtempSync(join(tmpdir(), 'hinova-bench-'));
  const child = spawn(binary, ['--data-dir', dataDir, '--port', '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
  const line = await new Promise((done, fail) => {
    createInterface({ input: child.stdout }).once('line', done);
    child.once('exit', (code) => fail(new Error(`hinova-server saiu com código ${code}`)));
  });
  const { url, anon_key: anonKey } = JSON.parse(line);
  return {
    url,
    anonKey,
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
