import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { startBackend, type Backend } from '../contract/support/backend';
import { API_PATH, sampleChapter, serveApi } from '../support/bibleFixture';
import { startFixtureServer, type FixtureServer } from '../support/fixtureServer';
import { serveLyrics, type LyricsService } from '../support/lyricsFixture';
import { startBrowserRig, type BrowserRig } from './harness';
import { appAddress, submitLogin } from './login';

// Planning Sunday's service late on Saturday, in Chromium in São Paulo's zone with the clock at
// 23:30 of Saturday 14/03/2026 (already Sunday in UTC): the new schedule proposes Saturday, the
// "Culto de domingo" template brings Salmos 100:1–5 from the Bible API fixture, and back on the
// welcome screen Sunday's service is featured as "Amanhã". A recent song then goes into it from
// its details, its lyrics fetched from the lyrics fixture on the way; a second time only warns.
// Opened again, the schedule takes the built-in "Esmeralda" from the theme gallery, and the
// preview shows it.
describe('planning a service', () => {
  let rig: BrowserRig;
  let backend: Backend;
  let api: FixtureServer;
  let lyrics: LyricsService;
  let page: Page;

  beforeAll(async () => {
    [rig, backend, api] = await Promise.all([startBrowserRig(), startBackend(), startFixtureServer()]);
    serveApi(api, { nvi: { sl: { 100: sampleChapter('Salmos', 100, 6) } } });
    lyrics = serveLyrics(api, [{ id: 201, trackName: 'Rocha Eterna', artistName: 'Ana', plainLyrics: 'Rocha eterna\nMeu abrigo' }]);
    page = await rig.browser.newPage({ viewport: { width: 1280, height: 800 }, timezoneId: 'America/Sao_Paulo' });
    await page.clock.install({ time: new Date('2026-03-15T02:30:00.000Z') });
    await page.goto(`${appAddress(rig.origin, backend)}&bibleApi=${encodeURIComponent(api.url + API_PATH)}&lyrics=${encodeURIComponent(api.url)}`);
    await submitLogin(page, 'Criar Conta', `planejar.${process.pid}@igreja.test`, 'louvor-2026');
    await page.getByTestId('startup-overlay').waitFor({ state: 'detached', timeout: 15_000 });
    await page.waitForFunction(() => window.__hinovaStore?.getState().state.library.loaded === true, undefined, { timeout: 15_000 });
  });
  afterAll(async () => {
    await Promise.all([rig?.close(), backend?.stop(), api?.close()]);
  });

  it('creates "Culto de domingo" for Sunday from the template and features it as "Amanhã"', async () => {
    await expect.poll(() => page.getByText('Planejar o próximo culto').count()).toBe(1);
    await page.getByRole('button', { name: 'Novo culto', exact: true }).first().click();
    const dialog = page.getByRole('dialog', { name: 'Nova Programação' });
    const date = dialog.getByLabel('Data');
    expect(await date.inputValue()).toBe('14/03/2026');

    await dialog.getByRole('radio', { name: 'Culto de domingo' }).click();
    expect(await dialog.getByLabel('Nome do Evento').inputValue()).toBe('Culto de Domingo');
    await date.fill('15/3/2026');
    await dialog.getByRole('button', { name: 'CRIAR AGORA' }).click();
    await page.getByTestId('schedule-sidebar').waitFor();

    expect(await page.getByTestId('schedule-sidebar').getByTestId('status-tag').textContent()).toBe('Amanhã');
    const items = await page.evaluate(() => window.__hinovaStore!.getState().state.library.workingItems.map((item) => [item.title, item.slides.length]));
    expect(items).toEqual([['Boas-vindas', 2], ['Salmos 100', 5], ['Avisos', 1]]);
    expect(api.requests.map((request) => request.path)).toContain('/api/verses/nvi/sl/100');

    await page.evaluate(() => window.__hinovaStore!.getState().actions.live.closeSchedule());
    const featured = page.getByTestId('featured-service');
    await featured.waitFor();
    expect(await featured.getByTestId('status-tag').textContent()).toBe('Amanhã');
    expect(await featured.getByRole('heading').textContent()).toBe('Culto de Domingo');
    expect(await featured.textContent()).toContain('domingo, 15 de março');
  });

  it('inserts a recent song into "Culto de Domingo" with its lyrics, and warns the second time without adding it', async () => {
    // A song chosen in the setlist editor enters the recent list without lyrics.
    await page.evaluate(() =>
      window.__hinovaStore!.getState().actions.library.useRecent({ id: 201, title: 'Rocha Eterna', artist: 'Ana', slides: [], apiProvider: 'lrclib', apiId: '201', composer: 'Ana', year: 'Não informado' }),
    );
    const insert = async () => {
      await page.getByRole('list', { name: 'Buscas recentes' }).getByRole('button', { name: /Rocha Eterna/ }).click();
      const details = page.getByRole('dialog', { name: 'Detalhes da Música' });
      expect(await details.textContent()).toContain('Biblioteca Online');
      await details.getByRole('button', { name: 'INSERIR EM...' }).click();
      await page.getByRole('dialog', { name: 'Inserir na Programação' }).getByRole('button', { name: /Culto de Domingo/ }).click();
      const notice = page.getByRole('dialog', { name: 'HinovaPro' });
      await notice.waitFor();
      const text = await notice.textContent();
      await page.keyboard.press('Enter');
      await notice.waitFor({ state: 'detached' });
      return text;
    };
    const items = () => page.evaluate(() => window.__hinovaStore!.getState().state.library.schedules.find((s) => s.name === 'Culto de Domingo')!.songs.map((item) => [item.title, item.slides]));

    expect(await insert()).toContain('Música "Rocha Eterna" inserida com sucesso na programação "Culto de Domingo"!');
    expect((await items()).at(-1)).toEqual(['Rocha Eterna', ['Rocha eterna\nMeu abrigo']]);
    expect(lyrics.requests('get').map((request) => request.path)).toEqual(['/api/get/201']);

    expect(await insert()).toContain('A música "Rocha Eterna" já está na programação "Culto de Domingo"!');
    expect(await items()).toHaveLength(4);
  });

  it('"Esmeralda" applied from the gallery to the whole schedule shows in the preview', async () => {
    await page.getByTestId('featured-service').getByRole('button', { name: 'Abrir e projetar' }).click();
    await page.getByRole('button', { name: 'ESTILO' }).click();
    await page.getByRole('button', { name: 'Galeria de Temas Salvos' }).click();
    const gallery = page.getByRole('dialog', { name: 'Meus Temas e Modelos' });
    await page.getByTestId('style-panel').waitFor({ state: 'detached' });
    const card = gallery.getByRole('article', { name: 'Esmeralda' });
    await card.hover();
    await card.getByRole('button', { name: 'Programação' }).click();
    await gallery.waitFor({ state: 'detached' });

    const preview = page.getByTestId('main-preview');
    const shown = () => preview.evaluate((box) => ({
      background: getComputedStyle(box.querySelector('[data-background="theme"]')!).backgroundColor,
      text: getComputedStyle(box.querySelector('[data-slide-text]')!).color,
    }));
    await expect.poll(shown).toEqual({ background: 'rgb(15, 41, 34)', text: 'rgb(254, 240, 138)' });
    const items = await page.evaluate(() => window.__hinovaStore!.getState().state.library.workingItems.map((item) => item.theme?.backgroundColor));
    expect(items).toEqual(['#0f2922', '#0f2922', '#0f2922', '#0f2922']);
  });
});
