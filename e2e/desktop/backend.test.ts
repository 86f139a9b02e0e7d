import { afterEach, describe, expect, it } from 'vitest';
import { startDesktopApp, type DesktopApp } from './harness';

describe('the embedded local backend', () => {
  let app: DesktopApp | undefined;
  afterEach(async () => {
    await app?.stop();
    app = undefined;
  });

  it('runs inside the program and answers the page on the address the bridge hands out', async () => {
    app = await startDesktopApp();
    const outcome = (await app.driver.executeAsyncScript(`
      const done = arguments[arguments.length - 1];
      (async () => {
        const { url, anonKey } = await window.__HINOVA__.call('backend', 'config');
        const answer = await fetch(url + '/auth/v1/signup', {
          method: 'POST',
          headers: { apikey: anonKey, 'Content-Type': 'application/json' },
          body: JSON.stringify({ email: 'operador@igreja.test', password: 'louvor-2026' }),
        });
        const body = await answer.json();
        return { url, status: answer.status, hasToken: typeof body.access_token === 'string' };
      })().then(done, (error) => done({ error: String(error) }));
    `)) as { url?: string; status?: number; hasToken?: boolean; error?: string };
    expect(outcome.error).toBeUndefined();
    expect(outcome.url).toBe('http://127.0.0.1:47811');
    expect(outcome.status).toBe(200);
    expect(outcome.hasToken).toBe(true);
  });
});
