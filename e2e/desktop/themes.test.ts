// Saved themes in the real program, on its throw-away Documents folder: the gallery's first use
// creates HinovaPro/temas/temas.json holding an empty list, a theme saved from the style panel
// is written there, after a restart it is under "Meus Temas", and deleting it leaves the empty
// list again. Then a theme designed in the editor from the menu's "Novo Tema" is written there
// and applied to the open schedule. The backend is a `hinova-server` of the test's own.
import { existsSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { By, Key, until, type WebDriver } from 'selenium-webdriver';
import { startBackend, type Backend } from '../contract/support/backend';
import { startDesktopApp, waitFor, type DesktopApp } from './harness';
import { button, css, libraryLoaded, openScheduleNamed, registerOperator, seedSchedule, waitForStartup } from './operator';

const SCHEDULE = 'Culto com Tema';
const GALLERY = '//*[@role="dialog"][.//h2[normalize-space(.)="Meus Temas e Modelos"]]';
const SAVED_NAME = 'Novo Tema Personalizado';

describe('saved themes in the desktop program', () => {
  let backend: Backend;
  let app: DesktopApp;
  let driver: WebDriver;
  let env: Record<string, string>;
  let themesFile: string;

  /** The file's entries, once it holds what `expected` accepts. */
  const fileHolds = (expected: (entries: { name: string }[]) => boolean) =>
    waitFor(() => {
      if (!existsSync(themesFile)) return undefined;
      const entries = JSON.parse(readFileSync(themesFile, 'utf8')) as { name: string }[];
      return expected(entries) ? entries : undefined;
    }, 10_000, 'o arquivo de temas');
  const cardNames = () =>
    driver.executeScript<string[]>('return [...document.querySelectorAll("[data-testid=theme-card]")].map((card) => card.getAttribute("aria-label"))');

  async function openMyThemes(): Promise<void> {
    await (await driver.findElement(By.xpath('//*[@role="menuitem" and normalize-space(.)="Temas"]'))).click();
    await (await driver.wait(until.elementLocated(By.xpath('//*[@role="menuitem"][.//span[text()="Meus Temas"]]')), 5000)).click();
    await driver.wait(until.elementLocated(By.xpath(GALLERY)), 10_000);
  }

  beforeAll(async () => {
    backend = await startBackend();
    env = { HINOVA_BACKEND_URL: backend.url, HINOVA_BACKEND_ANON_KEY: backend.anonKey };
    app = await startDesktopApp({ env });
    driver = app.driver;
    themesFile = join(app.documents, 'HinovaPro', 'temas', 'temas.json');
    await registerOperator(driver, 'temas');
    await seedSchedule(driver, SCHEDULE, [{ id: 1, title: 'Hino da Manhã', artist: 'Coral', slides: ['Primeira estrofe'] }]);
  }, 120_000);

  afterAll(async () => {
    await app?.stop();
    await backend?.stop();
  });

  it('the first use of the gallery creates an empty theme file and shows the eight built-ins', async () => {
    expect(existsSync(themesFile)).toBe(false);
    await openMyThemes();
    await driver.wait(async () => (await cardNames()).length === 8, 5000);
    await fileHolds((list) => list.length === 0);
    expect(readFileSync(themesFile, 'utf8')).toBe('[]');
    await driver.actions().sendKeys(Key.ESCAPE).perform();
    await driver.wait(async () => (await driver.findElements(By.xpath(GALLERY))).length === 0, 5000);
  });

  it('a theme saved from the style panel is written to the file', async () => {
    await openScheduleNamed(driver, SCHEDULE);
    await (await button(driver, 'ESTILO')).click();
    await (await button(driver, 'Salvar Tema', '//*[@data-testid="style-panel"]')).click();
    const dialog = '//*[@role="dialog"][.//h2[normalize-space(.)="Salvar Tema Predefinido"]]';
    await (await css(driver, 'input[placeholder="Breve descrição do estilo ou ocasião de uso"]')).sendKeys('Para o culto da família');
    await (await button(driver, 'Salvar Tema', dialog)).click();
    const entries = await fileHolds((list) => list.length === 1);
    expect(entries[0]).toMatchObject({ name: SAVED_NAME, description: 'Para o culto da família', isBuiltIn: false });
  });

  it('after a restart the theme is under "Meus Temas"; deleting it leaves an empty list', async () => {
    await app.stop({ keepHome: true });
    app = await startDesktopApp({ home: app.home, env });
    driver = app.driver;
    await waitForStartup(driver);
    await libraryLoaded(driver);
    await openMyThemes();
    // The saved theme must be listed among the built-ins before the filter is pressed: on a
    // loaded machine a press made while the gallery was still opening was lost now and then.
    await driver.wait(async () => (await cardNames()).includes(SAVED_NAME), 15_000);
    const savedFilter = await button(driver, 'Meus Temas', GALLERY);
    await savedFilter.click();
    await driver.wait(async () => (await savedFilter.getAttribute('aria-pressed')) === 'true', 5000);
    expect(await cardNames()).toEqual([SAVED_NAME]);

    await (await button(driver, 'Excluir tema', `${GALLERY}//*[@data-testid="theme-card"]`)).click();
    await (await button(driver, 'EXCLUIR')).click();
    await driver.wait(until.elementLocated(By.xpath(`${GALLERY}//*[@role="status" and contains(., 'Tema "${SAVED_NAME}" removido com sucesso.')]`)), 15_000);
    await fileHolds((list) => list.length === 0);
    expect(readFileSync(themesFile, 'utf8')).toBe('[]');
    expect(await cardNames()).toEqual([]);
  });

  it('a theme designed in the editor is written to the file and applied to the whole schedule', async () => {
    await driver.actions().sendKeys(Key.ESCAPE).perform();
    await driver.wait(async () => (await driver.findElements(By.xpath(GALLERY))).length === 0, 5000);
    await openScheduleNamed(driver, SCHEDULE);
    await (await driver.findElement(By.xpath('//*[@role="menuitem" and normalize-space(.)="Temas"]'))).click();
    await (await driver.wait(until.elementLocated(By.xpath('//*[@role="menuitem"][.//span[text()="Novo Tema"]]')), 5000)).click();
    const name = await css(driver, 'input[placeholder="Ex: Culto Jovem Neon"]');
    // Typing replaces the selected proposal, as an operator's first keystroke would.
    await driver.executeScript('arguments[0].select()', name);
    await name.sendKeys('Culto Jovem');
    await (await button(driver, 'Fundo: #25173E | Texto: #E9D5FF')).click();
    await (await button(driver, 'Salvar Modelo')).click();
    const entries = await fileHolds((list) => list.some((entry) => entry.name === 'Culto Jovem'));
    expect(entries[0]).toMatchObject({ name: 'Culto Jovem', isBuiltIn: false, theme: { backgroundColor: '#25173E', textColor: '#E9D5FF' } });

    await (await button(driver, 'Editar tema', `${GALLERY}//*[@data-testid="theme-card"][@aria-label="Culto Jovem"]`)).click();
    await (await button(driver, 'Toda a Lista')).click();
    await driver.wait(async () => (await driver.findElements(By.xpath(GALLERY))).length === 0, 5000);
    const applied = await driver.executeScript<string[]>(
      'const { library } = window.__hinovaStore.getState().state; return [library.theme.backgroundColor, ...library.workingItems.map((item) => item.theme?.backgroundColor)];',
    );
    expect(applied).toEqual(['#25173E', '#25173E']);
  });
});
