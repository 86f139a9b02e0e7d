import { afterEach, describe, expect, it } from 'vitest';
import { startDesktopApp, type DesktopApp } from './harness';

// The page asks the host for the phone route and reads what a phone would, on the LAN address.
const lanCall = (operation: string) => `
  const done = arguments[arguments.length - 1];
  window.__HINOVA__.call('remote', '${operation}', {}).then(
    (answer) => done({ answer }),
    (error) => done({ error: String(error && error.message ? error.message : error) }),
  );
`;

type LanOutcome = { answer?: { address?: string }; error?: string };

describe('the phone remote over the local network', () => {
  let app: DesktopApp | undefined;
  afterEach(async () => {
    await app?.stop();
    app = undefined;
  });

  it('opens the LAN listener on the address from the environment, and closes it', async () => {
    app = await startDesktopApp({ env: { HINOVA_LAN_ADDRESS: '127.0.0.2' } });
    const started = (await app.driver.executeAsyncScript(lanCall('startLan'))) as LanOutcome;
    expect(started).toEqual({ answer: { address: 'http://127.0.0.2:47812' } });

    const config = await (await fetch('http://127.0.0.2:47812/controle/config.json')).json();
    expect(config).toMatchObject({ origin: 'http://127.0.0.2:47812' });
    expect(typeof config.anonKey).toBe('string');
    expect((await fetch('http://127.0.0.2:47812/rest/v1/hnv-songs')).status).toBe(404);

    expect(await app.driver.executeAsyncScript(lanCall('stopLan'))).toEqual({ answer: {} });
    await expect(fetch('http://127.0.0.2:47812/controle/config.json')).rejects.toThrow();
  });

  it('says so when no private network is found', async () => {
    app = await startDesktopApp({ env: { HINOVA_LAN_ADDRESS: '8.8.8.8' } });
    const outcome = (await app.driver.executeAsyncScript(lanCall('startLan'))) as LanOutcome;
    expect(outcome.error).toContain('Nenhuma rede local encontrada.');
  });
});
