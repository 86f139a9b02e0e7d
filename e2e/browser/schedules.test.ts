import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { startBackend, type Backend } from '../contract/support/backend';
import { API_PATH, sampleChapter, serveApi } from '../support/bibleFixture';
import { startFixtureServer, type FixtureServer } from '../support/fixtureServer';
import { serveLyrics, type LyricsService } from '../support/lyricsFixture';
import { startBrowserRig, type BrowserRig } from './harness';
import { appAddress, signUpLoaded } from './login';

// Planning Sunday's service late on Saturday, in Chromium in São Paulo's zone with the clock at
// 23:30 of Saturday 14/03/2026 (already Sunday in UTC): the new schedule proposes Saturday, the
// "Culto de domingo" template brings Salmos 100:1–5 from the Bible API fixture, and back on the
// welcome screen Sunday's service is featured as "Amanhã". Then a two-song setlist found with
// the lyrics fixture is saved into it, and its songs are put in order by mouse and keyboard while
// a slide stays on the air. A recent song goes into it from its details, its lyrics fetched on
// the way; a second time only warns. Opened again, the schedule takes the built-in "Esmeralda"
// from the theme gallery, and the preview shows it.
describe('planning a service', () => {
  let rig: BrowserRig;
  let backend: Backend;
  let api: FixtureServer;
  let lyrics: LyricsService;
  let page: Page;

  beforeAll(async () => {
    [rig, backend, api] = await Promise.all([startBrowserRig(), startBackend(), startFixtureServer()]);
    serveApi(api, { nvi: { sl: { 100: sampleChapter('Salmos', 100, 6) } } });
    lyrics = serveLyrics(api, [
      { id: 101, trackName: 'Santo Espírito', artistName: 'Coral Vida', plainLyrics: 'Santo Espírito\nEnche este lugar' },
      { id: 104, trackName: 'Rocha Eterna', artistName: 'Ana', plainLyrics: 'Rocha eterna\nMeu abrigo' },
      { id: 201, trackName: 'Grande é o Senhor', artistName: 'Davi', plainLyrics: 'Grande é o Senhor\nE mui digno de louvor' },
    ]);
    page = await rig.browser.newPage({ viewport: { width: 1280, height: 800 }, timezoneId: 'America/Sao_Paulo' });
    await page.clock.install({ time: new Date('2026-03-15T02:30:00.000Z') });
    await page.goto(`${appAddress(rig.origin, backend)}&bibleApi=${encodeURIComponent(api.url + API_PATH)}&lyrics=${encodeURIComponent(api.url)}`);
    await signUpLoaded(page, `planejar.${process.pid}@igreja.test`);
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

  const library = () => page.evaluate(() => window.__hinovaStore!.getState().state.library);
  const sunday = async () => (await library()).schedules.find((schedule) => schedule.name === 'Culto de Domingo')!;
  const songTitles = async () => (await sunday()).songs.map((item) => item.title);
  // The sidebar's song list leaves the passage out; the reorder keeps it in its place.
  const songOrder = async () => (await songTitles()).filter((title) => title !== 'Salmos 100');
  const onAir = () => page.evaluate(() => {
    const { live, projection } = window.__hinovaStore!.getState().state;
    return { item: live.live.projectedItemId, slide: live.live.projectedSlide, output: projection.output };
  });
  // Lifts the row's handle with the keyboard, moves it by the arrows and drops it.
  const moveByKeyboard = async (handle: ReturnType<Page['locator']>, keys: string[]) => {
    await handle.focus();
    await page.keyboard.press('Space');
    await page.waitForTimeout(150);
    for (const key of keys) {
      await page.keyboard.press(key);
      await page.waitForTimeout(150);
    }
    await page.keyboard.press('Space');
  };

  it('saves a two-song setlist from the lyrics search into "Culto de Domingo"', async () => {
    await page.getByRole('button', { name: /Nova setlist/ }).click();
    const editor = page.getByRole('dialog', { name: /Nova Setlist/ });
    await editor.getByRole('heading', { name: 'Nova Setlist (ETAPA 1 DE 3)' }).waitFor();
    await editor.getByLabel('Nome da setlist').fill('Domingo');
    await editor.getByRole('button', { name: 'AVANÇAR' }).click();

    const search = editor.getByPlaceholder('Título ou Artista...');
    for (const [query, title] of [['santo', 'Santo Espírito'], ['rocha', 'Rocha Eterna']]) {
      await search.fill(query);
      await search.press('Enter');
      await editor.getByRole('button', { name: new RegExp(title) }).click();
    }
    await editor.getByText('Músicas Selecionadas (2)').waitFor();
    // Lifted, Escape puts the row back and leaves the editor open; dropped one place down, it moves.
    const handles = editor.getByRole('button', { name: 'Arrastar para reordenar' });
    await handles.first().focus();
    await page.keyboard.press('Space');
    await page.waitForTimeout(150);
    await page.keyboard.press('Escape');
    expect(await editor.isVisible()).toBe(true);
    await moveByKeyboard(handles.first(), ['ArrowDown']);
    await expect.poll(() => editor.getByTestId('setlist-entry').allInnerTexts()).toEqual([expect.stringContaining('Rocha Eterna'), expect.stringContaining('Santo Espírito')]);
    await moveByKeyboard(handles.first(), ['ArrowDown']);
    await editor.getByRole('button', { name: 'AVANÇAR' }).click();

    await editor.getByRole('checkbox', { name: /Culto de Domingo/ }).click();
    await editor.getByRole('button', { name: 'SALVAR E ASSOCIAR' }).click();
    await editor.waitFor({ state: 'detached' });

    const { setlists } = await library();
    expect(setlists.map((setlist) => [setlist.name, setlist.songs.map((song) => song.id)])).toEqual([['Domingo', [101, 104]]]);
    expect(await songTitles()).toEqual(['Boas-vindas', 'Salmos 100', 'Avisos', 'Santo Espírito', 'Rocha Eterna']);
    expect((await sunday()).songs.slice(3).map((item) => item.id)).toEqual([101, 104]);
  });

  it('reorders the songs by mouse and keyboard, the slide on the air unchanged, and keeps the order after a reload', async () => {
    await page.getByTestId('featured-service').getByRole('button', { name: 'Abrir e projetar' }).click();
    const sidebar = page.getByTestId('schedule-sidebar');
    await sidebar.waitFor();
    const welcome = (await sunday()).songs[0].id;
    await page.evaluate((id) => window.__hinovaStore!.getState().actions.live.goToSlide(id, 1), welcome);
    const aired = await onAir();
    expect(aired).toMatchObject({ item: welcome, slide: 1 });

    const row = (id: number) => sidebar.locator(`[data-testid="song-row"][data-item-id="${id}"]`);
    const handle = (id: number) => row(id).getByRole('button', { name: 'Arrastar para reordenar' });
    // Mouse: "Rocha Eterna" dragged onto the place of "Santo Espírito".
    const from = (await handle(104).boundingBox())!;
    const to = (await row(101).boundingBox())!;
    await page.mouse.move(from.x + from.width / 2, from.y + from.height / 2);
    await page.mouse.down();
    await page.mouse.move(from.x + from.width / 2, from.y - 10, { steps: 3 });
    await page.mouse.move(from.x + from.width / 2, to.y + 4, { steps: 5 });
    await page.mouse.up();
    await expect.poll(songOrder).toEqual(['Boas-vindas', 'Avisos', 'Rocha Eterna', 'Santo Espírito']);

    // Keyboard: "Boas-vindas" two places down; F1 and the arrows while lifted reach nothing else.
    await handle(Number(welcome)).focus();
    await page.keyboard.press('Space');
    await page.waitForTimeout(150);
    await page.keyboard.press('F1');
    for (const key of ['ArrowDown', 'ArrowDown']) {
      await page.keyboard.press(key);
      await page.waitForTimeout(150);
    }
    await page.keyboard.press('Space');
    await expect.poll(songOrder).toEqual(['Avisos', 'Rocha Eterna', 'Boas-vindas', 'Santo Espírito']);
    expect(await onAir()).toEqual(aired);

    // The autosave writes the order through; after a reload the schedule reads it back.
    await page.waitForTimeout(1500);
    await page.reload();
    await page.getByTestId('startup-overlay').waitFor({ state: 'detached', timeout: 15_000 });
    await page.waitForFunction(() => window.__hinovaStore?.getState().state.library.loaded === true, undefined, { timeout: 15_000 });
    expect(await songOrder()).toEqual(['Avisos', 'Rocha Eterna', 'Boas-vindas', 'Santo Espírito']);
  });

  it('inserts a recent song into "Culto de Domingo" with its lyrics, and warns the second time without adding it', async () => {
    // A song known by the lyrics service only, as the setlist editor leaves it in the recent list.
    await page.evaluate(() =>
      window.__hinovaStore!.getState().actions.library.useRecent({ id: 201, title: 'Grande é o Senhor', artist: 'Davi', slides: [], apiProvider: 'lrclib', apiId: '201', composer: 'Davi', year: 'Não informado' }),
    );
    const insert = async () => {
      await page.getByRole('list', { name: 'Buscas recentes' }).getByRole('button', { name: /Grande é o Senhor/ }).click();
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

    expect(await insert()).toContain('Música "Grande é o Senhor" inserida com sucesso na programação "Culto de Domingo"!');
    expect((await items()).at(-1)).toEqual(['Grande é o Senhor', ['Grande é o Senhor\nE mui digno de louvor']]);
    expect(lyrics.requests('get').filter((request) => request.path === '/api/get/201')).toHaveLength(1);

    expect(await insert()).toContain('A música "Grande é o Senhor" já está na programação "Culto de Domingo"!');
    expect(await items()).toHaveLength(6);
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
    expect(items).toEqual(Array(6).fill('#0f2922'));
  });
});
