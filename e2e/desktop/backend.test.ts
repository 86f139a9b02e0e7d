import { execFileSync } from 'node:child_process';
import { join } from 'node:path';
import { afterEach, describe, expect, it } from 'vitest';
import { startDesktopApp, type DesktopApp } from './harness';

// The page's call to the backend: sign up (first run) or sign in, through the bridge's address.
const authCall = (path: string) => `
  const done = arguments[arguments.length - 1];
  (async () => {
    const { url, anonKey } = await window.__HINOVA__.call('backend', 'config');
    const answer = await fetch(url + '${path}', {
      method: 'POST',
      headers: { apikey: anonKey, 'Content-Type': 'application/json' },
      body: JSON.stringify({ email: 'operador@igreja.test', password: 'louvor-2026' }),
    });
    const body = await answer.json();
    return { url, status: answer.status, hasToken: typeof body.access_token === 'string' };
  })().then(done, (error) => done({ error: String(error) }));
`;

type AuthOutcome = { url?: string; status?: number; hasToken?: boolean; error?: string };

/** The process id of the program's backend child, found by its data folder. */
function backendPid(app: DesktopApp): number | undefined {
  const dataDir = join(app.home, 'data', 'com.hinovapro.app', 'backend');
  try {
    const found = execFileSync('pgrep', ['-f', `hinova-server --data-dir ${dataDir}`], { encoding: 'utf8' });
    return Number(found.trim().split('\n')[0]);
  } catch {
    return undefined;
  }
}

async function waitFor<T>(probe: () => T | undefined, timeoutMs: number, what: string): Promise<T> {
  const deadline = Date.now() + timeoutMs;
  for (;;) {
    const value = probe();
    if (value !== undefined) return value;
    if (Date.now() > deadline) throw new Error(`tempo esgotado esperando ${what}`);
    await new Promise((r) => setTimeout(r, 50));
  }
}

describe('the local backend of the desktop program', () => {
  let app: DesktopApp | undefined;
  afterEach(async () => {
    await app?.stop();
    app = undefined;
  });

  it('answers the page on the address the bridge hands out', async () => {
    app = await startDesktopApp();
    const outcome = (await app.driver.executeAsyncScript(authCall('/auth/v1/signup'))) as AuthOutcome;
    expect(outcome.error).toBeUndefined();
    expect(outcome.url).toBe('http://127.0.0.1:47811');
    expect(outcome.status).toBe(200);
    expect(outcome.hasToken).toBe(true);
  });

  it('is restarted when its process dies, while the program and the broadcast link stay up', async () => {
    app = await startDesktopApp();
    const running = app;
    expect(((await running.driver.executeAsyncScript(authCall('/auth/v1/signup'))) as AuthOutcome).status).toBe(200);
    const slide = '{"data":{"content":"Grande é o Senhor"}}';
    // A program of an earlier test may still be letting go of 47800 while it ends.
    const started = await running.driver.executeAsyncScript(`
      const done = arguments[arguments.length - 1];
      (async () => {
        for (let attempt = 0; ; attempt++) {
          try {
            return await window.__HINOVA__.invoke('obs_start');
          } catch (error) {
            if (attempt >= 40) throw error;
            await new Promise((r) => setTimeout(r, 250));
          }
        }
      })().then(async (port) => {
        await window.__HINOVA__.invoke('obs_publish', { state: ${JSON.stringify(slide)} });
        done(port);
      }, (error) => done(String(error)));
    `);
    expect(started).toBe(47800);

    const first = await waitFor(() => backendPid(running), 5_000, 'o processo do servidor local');
    process.kill(first, 'SIGSEGV');
    const second = await waitFor(
      () => {
        const pid = backendPid(running);
        return pid !== undefined && pid !== first ? pid : undefined;
      },
      10_000,
      'o servidor local reiniciado',
    );
    expect(second).not.toBe(first);
    expect(running.running()).toBe(true);

    // The OBS output kept its slide through the fault.
    const state = await fetch('http://127.0.0.1:47800/estado?v=0');
    expect(state.status).toBe(200);
    expect(await state.text()).toBe(slide);

    // The page's next call reaches the restarted backend, with the same address and the same account.
    const outcome = (await running.driver.executeAsyncScript(
      authCall('/auth/v1/token?grant_type=password'),
    )) as AuthOutcome;
    expect(outcome.error).toBeUndefined();
    expect(outcome.url).toBe('http://127.0.0.1:47811');
    expect(outcome.status).toBe(200);
    expect(outcome.hasToken).toBe(true);
  });
});
