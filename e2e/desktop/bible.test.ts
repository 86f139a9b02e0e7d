// The Bible search in the real program, against the two Bible services served by fixture
// servers whose addresses the program takes from its environment: a passage fetched from the
// program's own origin joins the open schedule at its verse; with both services gone, and again
// after a restart, a chapter read before still comes from the device, while one never read adds
// nothing and leaves the search usable.
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { By, until, type WebDriver } from 'selenium-webdriver';
import { startBackend, type Backend } from '../contract/support/backend';
import { API_PATH, sampleChapter, serveApi, serveCollection } from '../support/bibleFixture';
import { startFixtureServer, type FixtureServer } from '../support/fixtureServer';
import { startDesktopApp, type DesktopApp } from './harness';
import { button, css, libraryLoaded, openScheduleNamed, registerOperator, seedSchedule, waitForStartup } from './operator';

const JOHN_3 = sampleChapter('João', 3, 36).map((text, index) => (index === 15 ? 'Porque Deus amou o mundo de tal maneira…' : text));
const SCHEDULE = 'Culto da Palavra';

describe('Bible passages in the desktop program', () => {
  let backend: Backend;
  let api: FixtureServer;
  let collection: FixtureServer;
  let app: DesktopApp;
  let driver: WebDriver;
  let env: Record<string, string>;

  beforeAll(async () => {
    [backend, api, collection] = await Promise.all([startBackend(), startFixtureServer(), startFixtureServer()]);
    serveApi(api, { nvi: { jo: { 3: JOHN_3 }, sl: { 23: sampleChapter('Salmos', 23, 6) } } });
    serveCollection(collection, { por_blj: { jhn: { 3: sampleChapter('BLJ João', 3, 36) } } });
    env = {
      HINOVA_BACKEND_URL: backend.url,
      HINOVA_BACKEND_ANON_KEY: backend.anonKey,
      HINOVA_BIBLE_API_URL: api.url + API_PATH,
      HINOVA_BIBLE_COLLECTION_URL: collection.url,
    };
    app = await startDesktopApp({ env });
    driver = app.driver;
    await registerOperator(driver, 'biblia');
    await seedSchedule(driver, SCHEDULE, [{ id: 1, title: 'Hino de Abertura', artist: 'Coral', slides: ['Aleluia'] }]);
  }, 120_000);

  afterAll(async () => {
    await app?.stop();
    await Promise.all([backend?.stop(), api?.close(), collection?.close()]);
  });

  const selection = () =>
    driver.executeScript<{ title: string; slide: number; text: string; onAir: string | null }>(`
      const state = window.__hinovaStore.getState().state;
      const item = state.live.derived.selectedDisplay;
      return { title: item?.title, slide: state.live.live.selectedSlide, text: item?.slides[state.live.live.selectedSlide], onAir: state.projection.item?.title ?? null };`);
  const passages = () =>
    driver.executeScript<string[]>('return [...document.querySelectorAll("[data-testid=bible-row] button:first-child span:last-child")].map((title) => title.textContent)');

  /** Types a reference into the Bible search and takes its quick button, named with the book's full name. */
  async function addByReference(typed: string, quick = typed): Promise<void> {
    await (await button(driver, 'Adicionar Versículos')).click();
    const field = await css(driver, 'input[placeholder="Pesquisar livro ou digite ex: João 3:16 ou Sl 23..."]');
    await field.sendKeys(typed);
    await (await button(driver, `Ir direto para ${quick}`)).click();
  }

  const searchOpen = async () => (await driver.findElements(By.xpath('//*[@role="dialog"][.//h2[starts-with(normalize-space(.), "Pesquisar Bíblia")]]'))).length > 0;

  it('adds João 3 from "João 3:16", asked from the program\'s own origin, selected at verse 16 and not on the air', async () => {
    await openScheduleNamed(driver, SCHEDULE);
    await (await driver.findElement(By.xpath('//button[@role="tab"][.//text()[normalize-space(.)="Bíblia"]]'))).click();
    await addByReference('João 3:16');
    await driver.wait(async () => !(await searchOpen()), 15_000);
    expect(await passages()).toEqual(['João 3']);
    expect(await selection()).toEqual({ title: 'João 3', slide: 15, text: '16. Porque Deus amou o mundo de tal maneira…', onAir: null });
    const asked = api.requests.find((request) => request.path === '/api/verses/nvi/jo/3');
    expect(asked?.headers.origin).toBe('app://localhost');
  });

  it('with both services gone, reads a chapter fetched before from the device; one never fetched adds nothing', async () => {
    await Promise.all([api.close(), collection.close()]);
    await addByReference('João 3:16');
    await driver.wait(async () => (await passages()).length === 2, 15_000);

    await addByReference('Sl 23:1', 'Salmos 23:1');
    // The fetch fails at once against a closed port; the dialog stays, still usable.
    await driver.wait(async () => (await button(driver, 'Voltar')).isEnabled(), 15_000);
    expect(await searchOpen()).toBe(true);
    expect(await passages()).toHaveLength(2);
    await (await button(driver, 'Voltar')).click();
    await driver.wait(until.elementLocated(By.xpath('//*[@role="dialog"]//button[normalize-space(.)="23"]')), 10_000);
  });

  it('after a restart, still offline, the chapter read before comes from the device again', async () => {
    await app.stop({ keepHome: true });
    app = await startDesktopApp({ home: app.home, env });
    driver = app.driver;
    await waitForStartup(driver);
    await libraryLoaded(driver);
    await openScheduleNamed(driver, SCHEDULE);
    await (await driver.findElement(By.xpath('//button[@role="tab"][.//text()[normalize-space(.)="Bíblia"]]'))).click();
    const before = (await passages()).length;
    await addByReference('João 3:16');
    await driver.wait(async () => (await passages()).length === before + 1, 15_000);
    expect((await selection()).text).toBe('16. Porque Deus amou o mundo de tal maneira…');
  });
});
