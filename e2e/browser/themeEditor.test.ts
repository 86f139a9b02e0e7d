import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { startBackend, type Backend } from '../contract/support/backend';
import { startBrowserRig, type BrowserRig } from './harness';
import { appAddress, signUpLoaded } from './login';

// Designing themes in the gallery's editor, in Chromium: the menu's "Novo Tema" opens a new
// theme, a blank name is refused, "Culto Jovem" becomes a "Meu tema" card; then the built-in
// "Esmeralda" edited and saved becomes a new card while the built-in keeps its look. Outside the
// desktop host saved themes live in memory, so the page's own store is what is checked.
describe('the theme editor', () => {
  let rig: BrowserRig;
  let backend: Backend;
  let page: Page;

  const gallery = () => page.getByRole('dialog', { name: 'Meus Temas e Modelos' });
  const editor = () => page.getByTestId('theme-editor');
  /** Each card of that name: its badge and the colour of its sample lines. */
  const cards = (name: string) => gallery().getByRole('article', { name, exact: true }).evaluateAll((articles) => articles.map((card) => ({
    badge: card.textContent?.includes('Meu tema') ? 'Meu tema' : 'Pronto',
    text: getComputedStyle(card.querySelector('[data-testid="theme-preview"] p')!).color,
  })));
  const previewText = () => page.getByTestId('theme-editor-preview').locator('p').evaluate((text) => getComputedStyle(text).color);

  beforeAll(async () => {
    [rig, backend] = await Promise.all([startBrowserRig(), startBackend()]);
    page = await rig.browser.newPage({ viewport: { width: 1280, height: 800 } });
    await page.goto(appAddress(rig.origin, backend));
    await signUpLoaded(page, `temas.${process.pid}@igreja.test`);
  });
  afterAll(async () => {
    await Promise.all([rig?.close(), backend?.stop()]);
  });

  it('"Novo Tema" refuses a blank name, then saves "Culto Jovem" as a "Meu tema" card', async () => {
    await page.getByRole('menuitem', { name: 'Temas' }).click();
    await page.getByRole('menuitem', { name: 'Novo Tema' }).click();
    const name = editor().getByRole('textbox', { name: 'Nome do Tema *' });
    expect(await name.inputValue()).toBe('Novo Modelo de Slide');

    await name.fill('  ');
    await editor().getByRole('button', { name: 'Salvar Modelo' }).click();
    await expect.poll(() => gallery().getByRole('alert').textContent()).toContain('Por favor, informe o nome do tema.');

    await name.fill('Culto Jovem');
    await editor().getByRole('button', { name: 'Fundo: #25173E | Texto: #E9D5FF' }).click();
    await expect.poll(previewText).toBe('rgb(233, 213, 255)');
    await editor().getByRole('button', { name: 'Salvar Modelo' }).click();
    await editor().waitFor({ state: 'detached' });
    expect(await gallery().getByRole('status').textContent()).toContain('Tema "Culto Jovem" salvo no arquivo local com sucesso!');
    expect(await cards('Culto Jovem')).toEqual([{ badge: 'Meu tema', text: 'rgb(233, 213, 255)' }]);
    // The refused blank name wrote nothing: this is the account's only theme of its own.
    expect(await gallery().getByRole('article').filter({ hasText: 'Meu tema' }).count()).toBe(1);
  });

  it('an edited "Esmeralda" becomes a new card; the built-in keeps its look', async () => {
    const builtin = gallery().getByRole('article', { name: 'Esmeralda' });
    await builtin.getByRole('button', { name: 'Editar uma cópia' }).click();
    await editor().getByRole('textbox', { name: 'Cor do Texto' }).fill('#FFFFFF');
    await expect.poll(previewText).toBe('rgb(255, 255, 255)');
    await editor().getByRole('button', { name: 'Salvar Modelo' }).click();
    await editor().waitFor({ state: 'detached' });

    expect(await cards('Esmeralda')).toEqual([
      { badge: 'Pronto', text: 'rgb(254, 240, 138)' },
      { badge: 'Meu tema', text: 'rgb(255, 255, 255)' },
    ]);
  });
});
