import { createServer } from 'node:net';
import { afterEach, describe, expect, it } from 'vitest';
import { startDesktopApp, type DesktopApp } from './harness';

// The broadcast link as the control window drives it: the real program serves on 47800 only.
describe('broadcast link of the desktop program', () => {
  let app: DesktopApp | undefined;
  afterEach(async () => {
    await app?.stop();
    app = undefined;
  });

  it('starts once on 47800 and serves what the page publishes', async () => {
    app = await startDesktopApp();
    const answers = (await app.driver.executeAsyncScript(`
      const done = arguments[arguments.length - 1];
      const bridge = window.__HINOVA__;
      (async () => {
        const first = await bridge.invoke('obs_start');
        const second = await bridge.invoke('obs_start');
        const published = await bridge.invoke('obs_publish', { state: '{"data":{"content":"Aleluia ç"}}' });
        const refused = await bridge.invoke('obs_publish', {}).then(() => 'aceito', (e) => e.message);
        return [first, second, published, refused];
      })().then(done, (e) => done(['falhou', String(e)]));
    `)) as unknown[];
    expect(answers).toEqual([47800, 47800, null, 'O estado da transmissão deve ser um texto.']);

    const state = await fetch('http://127.0.0.1:47800/estado?v=0');
    expect(state.status).toBe(200);
    expect(state.headers.get('x-hinova-version')).toBe('1');
    expect(state.headers.get('cache-control')).toBe('no-store');
    expect(await state.text()).toBe('{"data":{"content":"Aleluia ç"}}');
    expect((await fetch('http://127.0.0.1:47800/estado?v=1')).status).toBe(204);

    const page = await fetch('http://127.0.0.1:47800/saida');
    expect(page.headers.get('content-type')).toBe('text/html; charset=utf-8');
    expect(await page.text()).toContain('<div id="root"></div>');
  });

  it('rejects with the system text when another program holds 47800', async () => {
    const holder = createServer();
    await new Promise<void>((listening) => holder.listen(47800, '127.0.0.1', listening));
    try {
      app = await startDesktopApp();
      const outcome = await app.driver.executeAsyncScript(`
        const done = arguments[arguments.length - 1];
        window.__HINOVA__.invoke('obs_start').then((port) => done(['ok', port]), (e) => done(['erro', e.message]));
      `);
      expect(outcome).toEqual(['erro', 'Address already in use']);
    } finally {
      await new Promise((closed) => holder.close(closed));
    }
  });
});
