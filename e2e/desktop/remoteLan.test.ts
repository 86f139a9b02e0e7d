// The phone remote over the local network in the real program, signed in on its embedded backend:
// the operator allows the network, a phone-sized Chromium opens the address the dialog shows and
// drives the output window and the broadcast link, the dialog lists it, and "Desconectar" cuts it
// off for good. This computer's network address comes from HINOVA_LAN_ADDRESS (127.0.0.2 plays
// the church network; CI has no private interface of its own). The broadcast link's port 47800
// and the LAN port 47812 must be free.
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { By, until, type WebDriver } from 'selenium-webdriver';
import type { Browser } from 'playwright-core';
import { chromium } from 'playwright-core';
import { CHROMIUM_ARGS } from '../../scripts/lib/browser.mjs';
import { startDesktopApp, type DesktopApp } from './harness';
import { button, css, openScheduleNamed, registerOperator, seedSchedule } from './operator';
import { openFirstOutput, poll, readIn } from './outputsSupport';

const LAN = 'http://127.0.0.2:47812';
const SONGS = [
  { id: 1, title: 'Hino da Manhã', artist: 'Coral', slides: ['Primeira estrofe', 'Segunda estrofe'] },
  { id: 2, title: 'Hino da Tarde', artist: 'Coral', slides: ['Outra canção'] },
];
const REMOTE_DIALOG = '//*[@role="dialog"][.//h2[normalize-space(.)="Controle remoto"]]';

// The page asks the host for the phone route directly, as the remote slice does.
const lanCall = (operation: string) => `
  const done = arguments[arguments.length - 1];
  window.__HINOVA__.call('remote', '${operation}', {}).then(
    (answer) => done({ answer }),
    (error) => done({ error: String(error && error.message ? error.message : error) }),
  );
`;

/** The slide text of the last state the broadcast link published. */
async function broadcastText(): Promise<string | undefined> {
  const answer = await fetch('http://127.0.0.1:47800/estado?v=0');
  if (answer.status !== 200) return undefined;
  return ((await answer.json()) as { data: { content?: string } }).data.content;
}

describe('the phone remote over the local network', () => {
  let app: DesktopApp;
  let driver: WebDriver;
  let browser: Browser;
  let output: string;

  const outputText = () => readIn<string>(driver, output, 'return document.querySelector("[data-testid=aspect-box] [data-slide-text]")?.innerText.trim() ?? ""');
  const airShows = (text: string) =>
    poll(async () => ((await outputText()) === text && (await broadcastText()) === text ? true : undefined), `"${text}" na saída e no link`);
  const dialogSays = (text: string) =>
    driver.wait(until.elementLocated(By.xpath(`${REMOTE_DIALOG}//*[normalize-space(text())="${text}"]`)), 10_000);

  beforeAll(async () => {
    [app, browser] = await Promise.all([
      startDesktopApp({ env: { HINOVA_LAN_ADDRESS: '127.0.0.2' } }),
      chromium.launch({ executablePath: '/usr/bin/chromium', args: CHROMIUM_ARGS }),
    ]);
    driver = app.driver;
    await registerOperator(driver, 'celular');
    await seedSchedule(driver, 'Culto de Domingo', SONGS);
    await openScheduleNamed(driver, 'Culto de Domingo');

    await (await button(driver, 'SAÍDAS')).click();
    await (await driver.wait(until.elementLocated(By.xpath('//button[.//span[text()="Link para OBS"]]')), 10_000)).click();
    await css(driver, '[data-testid="broadcast-link"]');
    await (await button(driver, 'Fechar', '//*[@role="dialog"][.//h2[normalize-space(.)="Link para OBS"]]')).click();
    output = await openFirstOutput(driver);
  }, 150_000);

  afterAll(async () => {
    await browser?.close();
    await app?.stop();
  });

  it('pairs a phone through the LAN address, which steps the air; "Desconectar" cuts it off', async () => {
    await (await button(driver, 'Controle remoto')).click();
    await (await driver.wait(until.elementLocated(By.xpath(`${REMOTE_DIALOG}//button[@role="switch"]`)), 10_000)).click();
    await (await button(driver, 'Gerar QR Code', REMOTE_DIALOG)).click();
    const field = await css(driver, '[data-testid="remote-address"]');
    const address = (await field.getAttribute('value')) ?? '';
    expect(address).toMatch(new RegExp(`^${LAN}/controle/#[a-km-np-z2-9]{12}$`));

    // The listener serves the phone its page and backend, and nothing of the operator's.
    expect(await (await fetch(`${LAN}/controle/config.json`)).json()).toMatchObject({ url: LAN });
    expect((await fetch(`${LAN}/rest/v1/hnv-songs`)).status).toBe(404);

    const phone = await browser.newPage({ viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true });
    await phone.goto(address);
    await phone.getByText('Segunda estrofe').waitFor({ timeout: 15_000 });
    await dialogSays('1 celular conectado');

    const next = phone.getByRole('button', { name: 'Próximo' });
    await next.tap();
    await airShows('Primeira estrofe');
    await next.tap();
    await airShows('Segunda estrofe');
    await phone.locator('[aria-current="true"]', { hasText: 'Segunda estrofe' }).waitFor();

    await (await button(driver, 'Desconectar', REMOTE_DIALOG)).click();
    await phone.getByText('Controle encerrado.').waitFor({ timeout: 10_000 });
    expect(await phone.getByRole('button').count()).toBe(0);
    await dialogSays('Nenhum celular conectado');
    // Opened again, the page finds this address refused for the code: it never joins.
    await phone.reload();
    await phone.getByText('Código inválido ou expirado.').waitFor({ timeout: 15_000 });
    expect(await outputText()).toBe('Segunda estrofe');
    expect(await broadcastText()).toBe('Segunda estrofe');

    // "Encerrar" closes the listener with the remote.
    await (await button(driver, 'Encerrar', REMOTE_DIALOG)).click();
    await poll(async () => (await fetch(`${LAN}/controle/config.json`).then(() => undefined, () => true)), 'o fim do listener da rede');
  });
});

// Its own start, once the first program has ended: the address comes from the program's environment.
describe('the phone remote on a machine without a private network', () => {
  let app: DesktopApp | undefined;
  afterAll(async () => {
    await app?.stop();
  });

  it('says so', async () => {
    app = await startDesktopApp({ env: { HINOVA_LAN_ADDRESS: '8.8.8.8' } });
    const outcome = (await app.driver.executeAsyncScript(lanCall('startLan'))) as { error?: string };
    expect(outcome.error).toContain('Nenhuma rede local encontrada.');
  });
});
