import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { launchChromium, startDevServer } from '../../scripts/lib/browser.mjs';
import { API_PATH, sampleChapter, serveApi, serveCollection } from '../support/bibleFixture';
import { startFixtureServer, type FixtureServer } from '../support/fixtureServer';

const JOHN_3 = sampleChapter('João', 3, 36).map((text, index) => (index === 15 ? 'Porque Deus amou o mundo de tal maneira…' : text));
const MARKUP = '<b>No princípio</b> era o Verbo <img src="x" onerror="window.__injected = true">';

// The Bible search in Chromium against the two services served by fixture servers: typed
// references, the verse grid, a chapter that yields nothing, the translation menu and fetched
// text that holds markup.
describe('Bible search in a browser', () => {
  let server: Awaited<ReturnType<typeof startDevServer>>;
  let browser: Awaited<ReturnType<typeof launchChromium>>;
  let api: FixtureServer;
  let collection: FixtureServer;
  let page: Page;

  beforeAll(async () => {
    [server, browser, api, collection] = await Promise.all([startDevServer(), launchChromium(), startFixtureServer(), startFixtureServer()]);
    // Obadias 1 exists nowhere, and is slow to say so.
    api.route('GET', '/api/verses/nvi/ob/1', { status: 404, body: { msg: 'Not found' }, delayMs: 600 });
    serveApi(api, { nvi: { jo: { 1: [MARKUP, ...sampleChapter('João', 1, 50)], 3: JOHN_3 }, sl: { 23: sampleChapter('Salmos', 23, 6) } } });
    serveCollection(collection, { por_blj: { jhn: { 3: sampleChapter('BLJ João', 3, 36) } }, por_bpm: { gen: { 1: sampleChapter('BPM Gênesis', 1, 31) } } });
    page = await browser.context.newPage();
    const query = `bibleApi=${encodeURIComponent(api.url + API_PATH)}&bibleCollection=${encodeURIComponent(collection.url)}`;
    await page.goto(`${server.origin}/e2e/browser/bible/harness.html?${query}`);
    await page.getByRole('button', { name: 'Adicionar Versículos' }).waitFor({ timeout: 60_000 });
  });

  afterAll(async () => {
    await browser?.close();
    await server?.close();
    await Promise.all([api?.close(), collection?.close()]);
  });

  const dialog = () => page.getByRole('dialog', { name: /^Pesquisar Bíblia · / });
  const text = (testId: string) => page.getByTestId(testId).textContent();
  // Read without the accessibility tree, which a dialog hides the page from.
  const passages = () => page.locator('[aria-label="Passagens"] li').allTextContents();

  async function openSearch(typed: string) {
    await page.getByRole('button', { name: 'Adicionar Versículos' }).click();
    await dialog().waitFor();
    const field = dialog().getByPlaceholder('Pesquisar livro ou digite ex: João 3:16 ou Sl 23...');
    expect(await field.evaluate((element) => element === document.activeElement)).toBe(true);
    await field.fill(typed);
  }

  it('adds João 3 from "João 3:16" and the quick button, with verse 16 selected and its reference', async () => {
    await openSearch('João 3:16');
    expect(await dialog().getByRole('heading', { level: 2 }).textContent()).toBe('Pesquisar Bíblia · NVI');
    await dialog().getByRole('button', { name: 'Ir direto para João 3:16' }).click();
    await dialog().waitFor({ state: 'detached' });
    expect(await passages()).toEqual(['João 3']);
    expect(await text('slide-index')).toBe('15');
    expect(await text('slide-text')).toBe('16. Porque Deus amou o mundo de tal maneira…');
    expect(await text('reference')).toBe('João - 3.16');
    expect(api.requests.map((request) => request.path)).toContain('/api/verses/nvi/jo/3');
  });

  it('switches the passage: a translation lacking the book keeps the verses and says so, another replaces them', async () => {
    const button = (label: string) => page.getByRole('button', { name: `BÍBLIA: ${label}` });
    await button('NVI').click();
    const menu = page.getByRole('menu');
    expect(await menu.getByText('A Bíblia Digital').isVisible()).toBe(true);
    expect(await menu.getByText('fetch(bible)').isVisible()).toBe(true);
    expect(await menu.getByRole('menuitemradio').count()).toBe(10);
    expect(await menu.getByRole('menuitemradio', { checked: true }).count()).toBe(1);
    expect(await menu.getByRole('menuitemradio', { checked: true, name: 'NVI' }).count()).toBe(1);
    await menu.getByRole('menuitemradio', { name: 'BPM (Mundial)' }).click();
    await page.getByText('Versão POR_BPM não disponível para a passagem ativa.').waitFor();
    expect(await text('slide-text')).toBe('16. Porque Deus amou o mundo de tal maneira…');
    expect(await text('active-version')).toBe('por_bpm');
    expect(await button('NVI').isVisible()).toBe(true);

    await button('NVI').click();
    await page.getByRole('menuitemradio', { name: 'BLJ (Bíblia Livre)' }).click();
    await button('BLJ').waitFor();
    expect(await text('slide-text')).toBe('16. Texto de BLJ João 3:16.');
    expect(await text('slide-index')).toBe('15');

    await button('BLJ').click();
    await page.getByRole('menuitemradio', { name: 'NVI' }).click();
    await button('NVI').waitFor();
  });

  it('leads "Sl 23" to the verse grid of Salmos 23', async () => {
    await openSearch('Sl 23');
    await dialog().getByRole('button', { name: 'Ir direto para Salmos 23' }).click();
    await dialog().getByRole('heading', { name: 'Selecione o Versículo Inicial de Salmos 23 (6 versos)' }).waitFor();
    expect(await dialog().getByRole('navigation', { name: 'Etapas' }).getByRole('button').allTextContents()).toEqual(['Livro', 'Salmos', 'Cap. 23']);
    const verses = dialog().getByRole('button', { name: /^\d+$/ });
    expect(await verses.count()).toBe(6);
    expect(await verses.nth(2).getAttribute('title')).toBe('Salmos 23:3');
    await verses.nth(2).click();
    await dialog().waitFor({ state: 'detached' });
    expect(await passages()).toEqual(['João 3', 'Salmos 23']);
    expect(await text('reference')).toBe('Salmos - 23.3');
  });

  it('keeps the dialog usable where it was when a chapter yields nothing', async () => {
    await openSearch('obad');
    await dialog().getByRole('button', { name: 'OB Obadias' }).click();
    await dialog().getByRole('heading', { name: 'Selecione o Capítulo de Obadias (1 caps)' }).waitFor();
    await dialog().getByRole('button', { name: '1', exact: true }).click();
    await dialog().getByRole('button', { name: '5', exact: true }).click();
    await dialog().getByRole('status').filter({ hasText: 'Carregando capítulo de Obadias 1...' }).waitFor();
    expect(await dialog().getByRole('button', { name: '6', exact: true }).isDisabled()).toBe(true);
    await dialog().getByRole('status').waitFor({ state: 'detached' });
    expect(await dialog().getByRole('button', { name: '6', exact: true }).isEnabled()).toBe(true);
    expect(await passages()).toHaveLength(2);
    await dialog().getByRole('button', { name: 'Voltar' }).click();
    await dialog().getByRole('heading', { name: 'Selecione o Capítulo de Obadias (1 caps)' }).waitFor();
    await page.keyboard.press('Escape');
    await dialog().waitFor({ state: 'detached' });
  });

  it('shows a verse holding markup literally', async () => {
    await openSearch('jo 1:1');
    await dialog().getByRole('button', { name: 'Ir direto para João 1:1' }).click();
    await dialog().waitFor({ state: 'detached' });
    expect(await text('slide-text')).toBe(`1. ${MARKUP}`);
    expect(await page.getByTestId('slide-text').locator('b, img').count()).toBe(0);
    expect(await page.evaluate(() => (window as { __injected?: boolean }).__injected)).toBeUndefined();
  });
});
