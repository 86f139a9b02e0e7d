// Setlists in the real program, one start for the file: a setlist made from the title bar's
// "Setlist" menu with songs found in a fixture lyrics service (HINOVA_LYRICS_URL), then put with
// "Projetar" into a new schedule for today, whose songs the live sidebar lists.
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { By, Key, until, type WebDriver } from 'selenium-webdriver';
import { startBackend, type Backend } from '../contract/support/backend';
import { startFixtureServer, type FixtureServer } from '../support/fixtureServer';
import { serveLyrics } from '../support/lyricsFixture';
import { startDesktopApp, type DesktopApp } from './harness';
import { button, css, registerOperator } from './operator';

const RECORDS = [
  { id: 301, trackName: 'Grande é o Senhor', artistName: 'Adhemar de Campos', plainLyrics: 'Grande é o Senhor\nE mui digno de louvor' },
  { id: 302, trackName: 'Santo Espírito', artistName: 'Coral Vida', plainLyrics: 'Santo Espírito\nEnche este lugar' },
];

describe('setlists in the desktop program', () => {
  let backend: Backend;
  let lyrics: FixtureServer;
  let app: DesktopApp;
  let driver: WebDriver;

  beforeAll(async () => {
    [backend, lyrics] = await Promise.all([startBackend(), startFixtureServer()]);
    serveLyrics(lyrics, RECORDS);
    app = await startDesktopApp({ env: { HINOVA_BACKEND_URL: backend.url, HINOVA_BACKEND_ANON_KEY: backend.anonKey, HINOVA_LYRICS_URL: lyrics.url } });
    driver = app.driver;
    await registerOperator(driver, 'setlists');
  }, 120_000);

  afterAll(async () => {
    await app?.stop();
    await Promise.all([backend?.stop(), lyrics?.close()]);
  });

  const dialog = '//*[@role="dialog"]';
  const setlistMenu = async (entry: string) => {
    await (await driver.findElement(By.xpath('//*[@role="menuitem" and normalize-space(.)="Setlist"]'))).click();
    await (await driver.wait(until.elementLocated(By.xpath(`//*[@role="menuitem"][.//span[text()="${entry}"]]`)), 5000)).click();
  };

  it('creates a setlist from the menu and projects it into a new schedule for today', async () => {
    await setlistMenu('Nova Setlist');
    await (await css(driver, 'input[placeholder="Ex: Celebração"]')).sendKeys('Louvores de Domingo');
    await (await button(driver, 'AVANÇAR', dialog)).click();
    for (const [query, title] of [['grande', 'Grande é o Senhor'], ['santo', 'Santo Espírito']]) {
      const search = await css(driver, 'input[placeholder="Título ou Artista..."]');
      await search.sendKeys(query, Key.ENTER);
      await (await driver.wait(until.elementLocated(By.xpath(`${dialog}//button[.//span[normalize-space(.)="${title}"]]`)), 15_000)).click();
    }
    await driver.wait(until.elementLocated(By.xpath(`${dialog}//*[normalize-space(.)="Músicas Selecionadas (2)"]`)), 5000);
    await (await button(driver, 'AVANÇAR', dialog)).click();
    await (await button(driver, 'PULAR E SALVAR', dialog)).click();
    await driver.wait(async () => (await driver.findElements(By.xpath(dialog))).length === 0, 10_000);

    await setlistMenu('Minhas Setlists');
    await css(driver, '[data-testid="chosen-setlist"]');
    await (await button(driver, 'Projetar', dialog)).click();
    await (await driver.wait(until.elementLocated(By.xpath(`${dialog}//button[.//span[normalize-space(.)="Nova programação"]]`)), 5000)).click();
    await css(driver, '[data-testid="live-screen"]');

    await driver.wait(async () => (await driver.findElements(By.css('[data-testid="song-row"]'))).length === 2, 10_000);
    const opened = await driver.executeScript<{ name: string; date: string; today: string; titles: string[] }>(`
      const { library } = window.__hinovaStore.getState().state;
      const schedule = library.schedules.find((entry) => entry.id === library.openScheduleId);
      const now = new Date();
      const today = [now.getFullYear(), String(now.getMonth() + 1).padStart(2, '0'), String(now.getDate()).padStart(2, '0')].join('-');
      return { name: schedule.name, date: schedule.date, today, titles: library.workingItems.map((item) => item.title) };`);
    expect(opened).toEqual({ name: 'Louvores de Domingo', date: opened.today, today: opened.today, titles: ['Grande é o Senhor', 'Santo Espírito'] });
  });
});
