// "Layouts de Saída" in the real program: the operator duplicates "Letra para live", moves the
// lyrics by keys, saves with Ctrl+S and gives the copy to "Live (OBS)". The file
// Documents/HinovaPro/layouts/layouts.json keeps both; after a restart the editor lists the copy
// and the broadcast link's state carries the moved layer.
import { existsSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { By, Key, until, type WebDriver } from 'selenium-webdriver';
import { startBackend, type Backend } from '../contract/support/backend';
import { startDesktopApp, waitFor, type DesktopApp } from './harness';
import { button, css, libraryLoaded, registerOperator, waitForStartup } from './operator';

const EDITOR = '//*[@role="dialog"][.//h2[normalize-space(.)="Layouts de Saída"]]';
const COPY = 'Letra para live (transparente) (cópia)';

interface StoredLayouts {
  layouts: { id: string; name: string; layers: { id: string; x: number; y: number }[] }[];
  assignments: Record<string, string>;
}

describe('the layout editor in the desktop program', () => {
  let backend: Backend;
  let app: DesktopApp;
  let driver: WebDriver;
  let env: Record<string, string>;
  let layoutsFile: string;
  let copyId = '';

  const listedLayout = (name: string) => driver.wait(until.elementLocated(By.xpath(`${EDITOR}//button[.//span[normalize-space(.)="${name}"]]`)), 10_000);

  async function openEditor(): Promise<void> {
    await (await driver.findElement(By.xpath('//*[@role="menuitem" and normalize-space(.)="Temas"]'))).click();
    await (await driver.wait(until.elementLocated(By.xpath('//*[@role="menuitem"][.//span[text()="Layouts de Saída"]]')), 5000)).click();
    await driver.wait(until.elementLocated(By.xpath(EDITOR)), 10_000);
  }

  beforeAll(async () => {
    backend = await startBackend();
    env = { HINOVA_BACKEND_URL: backend.url, HINOVA_BACKEND_ANON_KEY: backend.anonKey };
    app = await startDesktopApp({ env });
    driver = app.driver;
    layoutsFile = join(app.documents, 'HinovaPro', 'layouts', 'layouts.json');
    await registerOperator(driver, 'layouts');
  }, 120_000);

  afterAll(async () => {
    await app?.stop();
    await backend?.stop();
  });

  it('duplicates "Letra para live", moves the lyrics by keys, saves with Ctrl+S and assigns the copy to "Live (OBS)"', async () => {
    await openEditor();
    await (await listedLayout('Letra para live (transparente)')).click();
    await button(driver, 'Duplicar', `${EDITOR}//*[contains(., "Layout de fábrica: duplique para editar.")]`).then((element) => element.click());
    await driver.wait(until.elementLocated(By.xpath(`${EDITOR}//*[normalize-space(.)="NÃO SALVO"]`)), 5000);
    await (await css(driver, '[data-layer-row="letra"] button')).click();
    await driver.actions().sendKeys(Key.ARROW_UP, Key.ARROW_UP).perform();
    await driver.actions().keyDown(Key.SHIFT).sendKeys(Key.ARROW_LEFT).keyUp(Key.SHIFT).perform();
    await driver.actions().keyDown(Key.CONTROL).sendKeys('s').keyUp(Key.CONTROL).perform();

    const saved = await waitFor(() => {
      if (!existsSync(layoutsFile)) return undefined;
      const store = JSON.parse(readFileSync(layoutsFile, 'utf8')) as StoredLayouts;
      return store.layouts.find((layout) => layout.name === COPY);
    }, 10_000, 'o layout salvo no arquivo');
    expect(saved.layers.find((layer) => layer.id === 'letra')).toMatchObject({ x: 0, y: 67 });
    copyId = saved.id;

    await (await css(driver, `select[aria-label="Live (OBS)"] option[value="${copyId}"]`)).click();
    await waitFor(() => {
      const store = JSON.parse(readFileSync(layoutsFile, 'utf8')) as StoredLayouts;
      return store.assignments.obs === copyId ? true : undefined;
    }, 10_000, 'a atribuição no arquivo');
  });

  it('after a restart the editor lists the copy and the broadcast link draws the moved lyrics', async () => {
    await app.stop({ keepHome: true });
    app = await startDesktopApp({ home: app.home, env });
    driver = app.driver;
    await waitForStartup(driver);
    await libraryLoaded(driver);
    await openEditor();
    await listedLayout(COPY);
    await (await button(driver, 'Fechar', `${EDITOR}//footer`)).click();
    await driver.wait(async () => (await driver.findElements(By.xpath(EDITOR))).length === 0, 5000);

    await (await button(driver, 'SAÍDAS')).click();
    await (await driver.wait(until.elementLocated(By.xpath('//button[.//span[text()="Link para OBS"]]')), 10_000)).click();
    await driver.wait(async () => (await (await css(driver, '[data-testid="broadcast-link"]')).getAttribute('value')) === 'http://localhost:47800/saida', 10_000);
    const state = await waitFor(async () => {
      const answer = await fetch('http://127.0.0.1:47800/estado?v=0');
      return answer.status === 200 ? (JSON.parse(await answer.text()) as { layout: StoredLayouts['layouts'][number] }) : undefined;
    }, 10_000, 'o estado da transmissão');
    expect(state.layout.id).toBe(copyId);
    expect(state.layout.layers.find((layer) => layer.id === 'letra')).toMatchObject({ x: 0, y: 67 });
  });
});
