// Songs from the lyrics service in the real program, against a fixture service whose address
// the program takes from its environment (HINOVA_LYRICS_URL): a search and an import into the
// open schedule, then, after a restart, the song in "Salvas"; "Excluir da Biblioteca" answered
// "no" in the native box keeps it. A window manager (openbox) runs so the native box takes the
// keyboard focus.
import { execFileSync, spawn, type ChildProcess } from 'node:child_process';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { By, until, type WebDriver } from 'selenium-webdriver';
import { startBackend, type Backend } from '../contract/support/backend';
import { startFixtureServer, type FixtureServer } from '../support/fixtureServer';
import { serveLyrics } from '../support/lyricsFixture';
import { startDesktopApp, type DesktopApp } from './harness';
import { button, css, libraryLoaded, openScheduleNamed, registerOperator, seedSchedule, waitForStartup } from './operator';

const SCHEDULE = 'Culto de Louvor';
const RECORD = { id: 4242, trackName: 'Grande é o Senhor', artistName: 'Adhemar de Campos', albumName: 'Clássicos', plainLyrics: 'Grande é o Senhor\nE mui digno de louvor\n\nNa cidade do nosso Deus' };

describe('lyrics search and import in the desktop program', () => {
  let windowManager: ChildProcess | undefined;
  let backend: Backend;
  let lyrics: FixtureServer;
  let app: DesktopApp;
  let driver: WebDriver;
  let env: Record<string, string>;

  beforeAll(async () => {
    windowManager = spawn('openbox', ['--sm-disable'], { stdio: 'ignore' });
    [backend, lyrics] = await Promise.all([startBackend(), startFixtureServer()]);
    serveLyrics(lyrics, [RECORD]);
    env = { HINOVA_BACKEND_URL: backend.url, HINOVA_BACKEND_ANON_KEY: backend.anonKey, HINOVA_LYRICS_URL: lyrics.url };
    app = await startDesktopApp({ env });
    driver = app.driver;
    await registerOperator(driver, 'letras');
    await seedSchedule(driver, SCHEDULE, []);
  }, 120_000);

  afterAll(async () => {
    await app?.stop();
    await Promise.all([backend?.stop(), lyrics?.close()]);
    if (windowManager?.pid) process.kill(windowManager.pid);
  });

  const dialog = '//*[@role="dialog"]';
  const savedTitles = () =>
    driver.executeScript<string[]>('return [...document.querySelectorAll("[aria-label=\\"Músicas salvas\\"] li")].map((row) => row.querySelector("span span").textContent)');
  const librarySongs = () => driver.executeScript<string[]>('return window.__hinovaStore.getState().state.library.songs.map((song) => song.title)');

  it('searches the service from the program and imports a song into the open schedule', async () => {
    await openScheduleNamed(driver, SCHEDULE);
    await (await button(driver, 'Adicionar Música')).click();
    await (await css(driver, 'input[placeholder="Pesquisar na web (título, artista ou letra)..."]')).sendKeys('grande');
    await driver.wait(until.elementLocated(By.xpath(`${dialog}//*[normalize-space(.)="Adhemar de Campos • Clássicos"]`)), 15_000);
    expect(lyrics.requests.find((request) => request.path === '/api/search')?.headers.origin).toBe('app://localhost');
    await (await driver.findElement(By.xpath(`${dialog}//button[.//*[normalize-space(.)="Grande é o Senhor"]]`))).click();
    await driver.wait(async () => (await driver.findElements(By.xpath(dialog))).length === 0, 10_000);
    await css(driver, '[data-testid="song-row"]');
    const selected = await driver.executeScript<{ title: string; slides: string[] }>(
      'const s = window.__hinovaStore.getState().state; return { title: s.live.derived.selectedDisplay?.title, slides: s.live.derived.selectedDisplay?.slides };',
    );
    expect(selected).toEqual({ title: 'Grande é o Senhor', slides: ['Grande é o Senhor\nE mui digno de louvor', 'Na cidade do nosso Deus'] });
    expect(await librarySongs()).toEqual(['Grande é o Senhor']);
    await driver.wait(async () => (await driver.executeScript('return window.__hinovaStore.getState().actions.library.idle().then(() => true)')) === true, 10_000);
  });

  it('after a restart the song is in "Salvas"; "Excluir da Biblioteca" answered no keeps it', async () => {
    await app.stop({ keepHome: true });
    app = await startDesktopApp({ home: app.home, env });
    driver = app.driver;
    await waitForStartup(driver);
    await libraryLoaded(driver);
    await openScheduleNamed(driver, SCHEDULE);
    await (await button(driver, 'Adicionar Música')).click();
    await (await driver.findElement(By.xpath(`${dialog}//button[@role="tab"][.//text()[normalize-space(.)="Salvas"]]`))).click();
    await driver.wait(async () => (await savedTitles()).includes('Grande é o Senhor'), 10_000);

    await (await button(driver, 'Excluir da Biblioteca', dialog)).click();
    await new Promise((resolve) => setTimeout(resolve, 1500)); // the native box is up and focused
    execFileSync('xdotool', ['key', '--clearmodifiers', 'Escape']); // "no"
    await new Promise((resolve) => setTimeout(resolve, 1000));
    expect(await savedTitles()).toEqual(['Grande é o Senhor']);
    expect(await librarySongs()).toEqual(['Grande é o Senhor']);
  });
});
