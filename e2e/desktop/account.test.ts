// The account in the real program: register, restart signed in with the library, a crash right
// after an edit that keeps it, and a kept session that opens signed in with the backend down.
// The backend is a `hinova-server` of the test's own on a free port, handed to the program
// through its environment: the embedded backend's fixed port is taken whenever another copy of
// the program runs on this machine.
import { afterAll, afterEach, beforeAll, describe, expect, it } from 'vitest';
import { By, until, type WebDriver } from 'selenium-webdriver';
import { startDesktopApp, type DesktopApp } from './harness';
import { startBackend, type Backend } from '../contract/support/backend';

const email = `operador.${Date.now()}@igreja.test`;

async function visible(driver: WebDriver, testId: string, timeoutMs = 20_000) {
  return driver.wait(until.elementLocated(By.css(`[data-testid="${testId}"]`)), timeoutMs);
}

async function overlayGone(driver: WebDriver): Promise<void> {
  await driver.wait(async () => (await driver.findElements(By.css('[data-testid="startup-overlay"]'))).length === 0, 20_000);
}

async function loaded(driver: WebDriver): Promise<void> {
  await driver.wait(async () => (await driver.executeScript('return window.__hinovaStore?.getState().state.library.loaded === true')) === true, 20_000);
}

async function songTitles(driver: WebDriver): Promise<string[]> {
  return (await driver.executeScript('return window.__hinovaStore.getState().state.library.songs.map((s) => s.title)')) as string[];
}

describe('the account in the desktop program', () => {
  let app: DesktopApp | undefined;
  let backend: Backend;
  let env: Record<string, string>;
  beforeAll(async () => {
    backend = await startBackend();
    env = { HINOVA_BACKEND_URL: backend.url, HINOVA_BACKEND_ANON_KEY: backend.anonKey };
  });
  afterAll(async () => {
    await backend?.stop();
  });
  afterEach(async () => {
    await app?.stop();
    app = undefined;
  });

  it('registers, restarts signed in with the library, and keeps an edit made just before a crash', async () => {
    app = await startDesktopApp({ env });
    const { driver } = app;
    await visible(driver, 'login-screen');
    await overlayGone(driver);
    await driver.findElement(By.xpath('//button[@role="tab" and text()="Criar Conta"]')).click();
    await driver.findElement(By.css('input[name="email"]')).sendKeys(email);
    await driver.findElement(By.css('input[name="password"]')).sendKeys('louvor-2026');
    await driver.findElement(By.xpath('//button[text()="CRIAR CONTA GRÁTIS"]')).click();
    await visible(driver, 'signed-in');
    await loaded(driver);
    expect(await (await visible(driver, 'profile-button')).getText()).toBe('O1');

    await driver.executeScript(`
      window.__hinovaStore.getState().actions.library.saveSong({ id: 1700000000001, title: 'Santo', artist: 'Coral', slides: ['Santo, santo'], updatedAt: new Date().toISOString() });
    `);
    await driver.wait(async () => (await songTitles(driver)).includes('Santo'), 5000);
    const home = app.home;
    await app.stop({ keepHome: true });

    app = await startDesktopApp({ home, env });
    await visible(app.driver, 'signed-in');
    await loaded(app.driver);
    expect(await songTitles(app.driver)).toEqual(['Santo']);

    // An edit, then the process killed before anything else can run: the edit is on disk.
    await app.driver.executeScript(`
      const library = window.__hinovaStore.getState().actions.library;
      library.saveSong({ id: 1700000000002, title: 'Grande é o Senhor', artist: 'Coral', slides: ['Grande'], updatedAt: new Date().toISOString() });
    `);
    await new Promise((r) => setTimeout(r, 150));
    await app.kill();

    app = await startDesktopApp({ home, env });
    await visible(app.driver, 'signed-in');
    await loaded(app.driver);
    expect((await songTitles(app.driver)).sort()).toEqual(['Grande é o Senhor', 'Santo']);
    await app.stop({ keepHome: true });

    // The backend down: the kept session still opens the program signed in, with the library.
    await backend.stop();
    app = await startDesktopApp({ home, env });
    await visible(app.driver, 'signed-in');
    await loaded(app.driver);
    expect((await songTitles(app.driver)).sort()).toEqual(['Grande é o Senhor', 'Santo']);
  });
});
