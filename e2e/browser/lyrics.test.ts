import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { startBackend, type Backend } from '../contract/support/backend';
import { startFixtureServer, type FixtureServer } from '../support/fixtureServer';
import { serveLyrics, type LyricsService } from '../support/lyricsFixture';
import { startBrowserRig, type BrowserRig } from './harness';
import { appAddress, signUpLoaded } from './login';
import { seedSchedule } from './seedSchedule';

// Songs from the lyrics service in Chromium: the control page signed in on a backend of the
// test's own, with the lyrics service served by a local fixture and a schedule open. Searching,
// importing into the schedule, the retries on overload, service text shown as text only, and a
// cached song older than 30 days fetched again once when it is selected.
const RECORDS = [
  { id: 101, trackName: 'Santo Espírito', artistName: 'Coral Vida', albumName: 'Ao Vivo', plainLyrics: 'Santo Espírito\nEnche este lugar\n\nVem, Senhor' },
  { id: 102, trackName: 'Santo sem letra', artistName: 'Coral Vida', plainLyrics: null },
  { id: 103, trackName: '<img src=x onerror=alert(1)>', artistName: 'Injeção', plainLyrics: 'Linha inocente' },
  { id: 104, trackName: 'Rocha Eterna', artistName: 'Ana', plainLyrics: 'Rocha eterna\nMeu abrigo' },
];
const DAY_MS = 24 * 60 * 60 * 1000;

describe('lyrics search and import', () => {
  let rig: BrowserRig;
  let backend: Backend;
  let fixture: FixtureServer;
  let lyrics: LyricsService;
  let page: Page;

  const store = () => page.evaluate(() => window.__hinovaStore!.getState().state.library);
  const dialog = () => page.getByRole('dialog');
  const searchFor = async (query: string) => {
    await page.getByRole('button', { name: 'Adicionar Música' }).click();
    await dialog().getByRole('heading', { name: 'Novo Louvor (Busca na Web)' }).waitFor();
    await dialog().getByPlaceholder('Pesquisar na web (título, artista ou letra)...').fill(query);
    await dialog().getByRole('button', { name: 'BUSCAR' }).click();
  };

  beforeAll(async () => {
    [rig, backend, fixture] = await Promise.all([startBrowserRig(), startBackend(), startFixtureServer({ lifetimeMs: 240_000 })]);
    lyrics = serveLyrics(fixture, RECORDS);
    page = await rig.browser.newPage({ viewport: { width: 1280, height: 800 } });
    await page.goto(`${appAddress(rig.origin, backend)}&lyrics=${encodeURIComponent(fixture.url)}`);
    await signUpLoaded(page, `letras.${process.pid}@igreja.test`);
    await seedSchedule(page, { name: 'Culto de domingo', date: '2026-12-13', open: false });
    await page.getByRole('button', { name: 'Abrir ou importar' }).click();
    await page.locator('[data-testid=schedule-row]', { hasText: 'Culto de domingo' }).getByRole('button').first().click();
    await page.getByTestId('schedule-sidebar').waitFor();
  });
  afterAll(async () => {
    await Promise.all([rig?.close(), backend?.stop(), fixture?.close()]);
  });

  it('imports a result into the open schedule: selected, slides without title card, and kept in "Salvas"', async () => {
    await searchFor('santo');
    await dialog().getByText('Coral Vida • Ao Vivo').waitFor();
    expect(await dialog().getByText('Santo sem letra').count()).toBe(0);
    await dialog().getByText('Santo Espírito').click();
    await dialog().waitFor({ state: 'detached' });

    await page.getByTestId('slide-views-title').getByText('Santo Espírito').waitFor();
    const slides = await page.getByTestId('filmstrip-slide').allInnerTexts();
    expect(slides.map((text) => text.replace(/\s+/g, ' '))).toEqual([expect.stringContaining('Santo Espírito Enche este lugar'), expect.stringContaining('Vem, Senhor')]);
    const set = await store();
    expect(set.workingItems).toHaveLength(1);
    expect(String(set.selectedItemId)).toBe(String(set.workingItems[0].id));
    expect(set.songs.map((song) => [song.title, song.apiId])).toEqual([['Santo Espírito', '101']]);

    await page.getByRole('button', { name: 'Adicionar Música' }).click();
    await dialog().getByRole('tab', { name: 'Salvas' }).click();
    await dialog().getByRole('heading', { name: 'Novo Louvor (Músicas Salvas)' }).waitFor();
    await dialog().getByPlaceholder('Pesquisar nas músicas salvas...').fill('ESPÍR');
    await dialog().getByRole('list', { name: 'Músicas salvas' }).getByText('Santo Espírito').waitFor();
    await page.keyboard.press('Escape');
    await dialog().waitFor({ state: 'detached' });
  });

  it('"Manual" adds the typed song as a new one even beside a saved song of that title, and asks before discarding it', async () => {
    const artist = (await store()).songs[0].artist;
    await page.getByRole('button', { name: 'Adicionar Música' }).click();
    await dialog().getByRole('tab', { name: 'Manual' }).click();
    await dialog().getByLabel('Título *').fill('Santo Espírito');
    await dialog().getByLabel('Artista / Cantor').fill(artist);
    await dialog().getByLabel('Letra').fill('Letra digitada\n\nSegunda parte');
    // The box blocks the page until answered, so it is answered from the event itself.
    const asked = new Promise<string>((resolve) =>
      page.once('dialog', (question) => {
        resolve(question.message());
        void question.dismiss();
      }),
    );
    await page.keyboard.press('Escape');
    expect(await asked).toBe('Descartar as alterações não salvas?');
    await dialog().getByRole('button', { name: 'ADICIONAR MÚSICA' }).click();
    await dialog().waitFor({ state: 'detached' });

    const set = await store();
    const typed = set.workingItems.at(-1)!;
    expect(String(set.selectedItemId)).toBe(String(typed.id));
    expect(String(typed.id)).not.toBe(String(set.workingItems[0].id));
    expect(typed.slides).toEqual(expect.arrayContaining(['Letra digitada', 'Segunda parte']));
    expect(set.songs.filter((song) => song.title === 'Santo Espírito')).toHaveLength(2);
  });

  it('two overload answers, then the results about 1.2 s later', async () => {
    lyrics.script('search', [{ status: 503 }, { status: 503 }]);
    const before = lyrics.requests('search').length;
    await searchFor('rocha');
    await dialog().getByText('Rocha Eterna').waitFor();
    const sent = lyrics.requests('search').slice(before);
    expect(sent).toHaveLength(3);
    expect(sent[2].at - sent[0].at).toBeGreaterThanOrEqual(1150);
    expect(sent[2].at - sent[0].at).toBeLessThan(2500);
    await page.keyboard.press('Escape');
  });

  it('a title holding markup shows as text and adds no element', async () => {
    await searchFor('Injeção');
    await dialog().getByText('<img src=x onerror=alert(1)>').waitFor();
    expect(await page.locator('img[src="x"]').count()).toBe(0);
    await page.keyboard.press('Escape');
  });

  it('a song fetched 31 days ago loads without slides and, selected, is fetched once again', async () => {
    const old = Date.now() - 31 * DAY_MS;
    const item = { id: 1_700_000_000_555, title: 'Rocha Eterna', artist: 'Ana', slides: ['Rocha eterna\nMeu abrigo'], apiProvider: 'lrclib', apiId: '104', fetchedAt: old };
    const scheduleId = await seedSchedule(page, { name: 'Culto antigo', date: '2026-11-01', songs: [item], open: false });
    await page.waitForFunction(() => window.__hinovaStore!.getState().actions.library.idle().then(() => true));
    await page.reload();
    await page.waitForFunction(() => window.__hinovaStore?.getState().state.library.loaded === true, undefined, { timeout: 15_000 });
    const stored = await page.evaluate((id) => window.__hinovaStore!.getState().state.library.schedules.find((entry) => entry.id === id)?.songs[0].slides, scheduleId);
    expect(stored).toEqual([]);

    const before = lyrics.requests('get').length;
    await page.evaluate((id) => window.__hinovaStore!.getState().actions.live.openSchedule(id), scheduleId);
    await page.getByTestId('filmstrip-slide').first().getByText('Meu abrigo').waitFor();
    await page.waitForTimeout(500);
    expect(lyrics.requests('get').slice(before).map((request) => request.path)).toEqual(['/api/get/104']);
  });
});
