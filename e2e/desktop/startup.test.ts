import { afterEach, describe, expect, it } from 'vitest';
import { startDesktopApp, type DesktopApp } from './harness';

describe('start-up of the desktop program', () => {
  let app: DesktopApp | undefined;
  afterEach(async () => {
    await app?.stop();
    app = undefined;
  });

  it('shows the splash first, hands over to the main window after three seconds and ends with it', async () => {
    app = await startDesktopApp();
    const mainShown = await app.waitForEvent((e) => e.window === 'main' && e.event === 'shown');
    const splashShown = app.events().find((e) => e.window === 'splashscreen' && e.event === 'shown');
    expect(splashShown, 'splash shown').toBeDefined();
    expect(splashShown!.t).toBeLessThan(mainShown.t);

    const mountedAt = (await app.driver.executeScript('return window.__hinovaMountedAt')) as number;
    expect(typeof mountedAt).toBe('number');
    expect(mainShown.t - mountedAt).toBeGreaterThanOrEqual(3000);

    await app.waitForEvent((e) => e.window === 'main' && e.event === 'focused' && e.t >= mainShown.t);
    await app.waitForEvent((e) => e.window === 'splashscreen' && e.event === 'closed');
    expect(await app.driver.executeScript('return window.__HINOVA__.windowLabel')).toBe('main');

    // Closing the main window, the last one open, ends the process.
    await app.driver.close();
    await app.waitForEvent((e) => e.window === 'main' && e.event === 'closed');
    const deadline = Date.now() + 5000;
    while (app.running() && Date.now() < deadline) await new Promise((r) => setTimeout(r, 50));
    expect(app.running()).toBe(false);
  });

  it('rejects unknown commands and never lets a page open a local file', async () => {
    app = await startDesktopApp();
    const outcome = (await app.driver.executeAsyncScript(`
      const done = arguments[arguments.length - 1];
      const bridge = window.__HINOVA__;
      Promise.allSettled([bridge.invoke('format_disk'), bridge.invoke('open_url', { url: 'file:///etc/passwd' })])
        .then((results) => done(results.map((r) => r.status === 'fulfilled' ? ['ok', r.value] : ['erro', r.reason.message])));
    `)) as [string, unknown][];
    expect(outcome).toEqual([
      ['erro', 'Comando desconhecido: format_disk'],
      ['ok', null],
    ]);
  });
});
