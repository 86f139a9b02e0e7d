// The account in the real program: register, restart signed in with the library, a crash right
// after an edit that keeps it, a kept session that opens signed in with the backend down, and
// "Sair" with the backend down, which keeps the edit the backend never confirmed.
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

/** The titles of the songs stored under the user's key (the library lives in IndexedDB). */
async function storedSongTitles(driver: WebDriver, userId: string): Promise<string[]> {
  const text = (await driver.executeAsyncScript(
    `const [key, done] = arguments;
     const open = indexedDB.open('hinovapro');
     open.onsuccess = () => {
       const read = open.result.transaction('valores').objectStore('valores').get(key);
       read.onsuccess = () => done(read.result ?? null);
     };`,
    `hinovapro_songs_${userId}`,
  )) as string | null;
  return text === null ? [] : (JSON.parse(text) as Array<{ title: string }>).map((song) => song.title);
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

  it('registers, restarts signed in with the library, keeps an edit made just before a crash, and an unconfirmed one through "Sair"', async () => {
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

    // Still without the backend: an edit it never confirms, the process killed, a restart, then
    // "Sair". The edit stays on this computer, the confirmed song goes, and the next start asks
    // for a sign-in.
    const userId = await app.driver.executeScript('return window.__hinovaStore.getState().state.library.userId');
    await app.driver.executeScript(`
      const { state, actions } = window.__hinovaStore.getState();
      const song = state.library.songs.find((entry) => entry.title === 'Santo');
      actions.library.saveSong({ ...song, title: 'Santo (sem servidor)', updatedAt: new Date().toISOString() });
    `);
    await new Promise((r) => setTimeout(r, 150));
    await app.kill();
    app = await startDesktopApp({ home, env });
    await loaded(app.driver);
    await (await visible(app.driver, 'profile-button')).click();
    await (await app.driver.wait(until.elementLocated(By.xpath('//*[@role="menuitem" and contains(., "Sair")]')), 5000)).click();
    await visible(app.driver, 'login-screen');
    await app.stop({ keepHome: true });
    app = await startDesktopApp({ home, env });
    await visible(app.driver, 'login-screen');
    expect(await storedSongTitles(app.driver, String(userId))).toEqual(['Santo (sem servidor)']);
  });
});
