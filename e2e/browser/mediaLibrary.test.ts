import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { startBackend, type Backend } from '../contract/support/backend';
import { startFixtureServer, type FixtureServer } from '../support/fixtureServer';
import { startBrowserRig, type BrowserRig } from './harness';
import { appAddress, signUpLoaded } from './login';
import { seedSchedule } from './seedSchedule';

// The media tab and browser in Chromium over a library of 500 files (50 of them clips) that the
// page is handed as a fixture: the files themselves are served by a fixture server, as the host's
// media server would. Only the cards in view are mounted; search, filters, the delete question
// and "Projetar agora" work on that library.
const PNG = Buffer.from('iVBORw0KGgoAAAANSUhEUgAAAAIAAAACCAIAAAD91JpzAAAAFklEQVR4nGP8z8DAwMDAxMDAwMDAAAANHQEDasKb6QAAAABJRU5ErkJggg==', 'base64');
const PICTURES = Array.from({ length: 450 }, (_, i) => `Aviso ${i + 1}.png`);
const CLIPS = Array.from({ length: 50 }, (_, i) => `Clipe ${i + 1}.mp4`);

describe('media library', () => {
  let rig: BrowserRig;
  let backend: Backend;
  let files: FixtureServer;
  let page: Page;

  beforeAll(async () => {
    [rig, backend, files] = await Promise.all([startBrowserRig(), startBackend(), startFixtureServer()]);
    files.route('GET', /^\/m\/.*\.png$/, { body: PNG, contentType: 'image/png' });
    // Not a real clip: its poster frame fails fast and the card keeps its blank preview.
    files.route('GET', /^\/m\/.*\.mp4$/, { body: 'não é vídeo', contentType: 'video/mp4' });
    const fixture = Object.fromEntries([...PICTURES, ...CLIPS].map((name) => [name, `${files.url}/m/${encodeURIComponent(name)}`]));
    page = await rig.browser.newPage({ viewport: { width: 1280, height: 800 } });
    await page.addInitScript((library) => {
      window.__HINOVA_MEDIA_FIXTURE__ = { files: library };
    }, fixture);
    await page.goto(appAddress(rig.origin, backend));
    await signUpLoaded(page, `midia.${process.pid}@igreja.test`);
    await seedSchedule(page, { name: 'Culto com avisos', date: '2026-12-13' });
    await page.getByRole('tab', { name: 'Mídia' }).click();
    await page.getByTestId('media-grid').waitFor();
  });
  afterAll(async () => {
    await Promise.all([rig?.close(), backend?.stop(), files?.close()]);
  });

  const cards = () => page.getByTestId('media-file-card');
  const grid = () => page.getByTestId('media-grid');
  const filter = (name: RegExp) => page.getByRole('group', { name: 'Filtrar mídias' }).getByRole('button', { name });

  it('mounts only the cards in view of 500 files, and the last ones after scrolling', async () => {
    await cards().first().waitFor();
    expect(await filter(/^Todas/).innerText()).toBe('Todas (500)');
    const mounted = await cards().count();
    expect(mounted).toBeGreaterThan(0);
    expect(mounted).toBeLessThanOrEqual(32);

    await grid().evaluate((element) => element.scrollTo(0, element.scrollHeight));
    await page.locator('[data-testid=media-file-card][data-name="Clipe 50.mp4"]').waitFor();
    expect(await cards().count()).toBeLessThanOrEqual(32);
    await grid().evaluate((element) => element.scrollTo(0, 0));
  });

  it('narrows files by name and by kind; folders stay', async () => {
    const search = page.getByPlaceholder('Buscar mídias...');
    await search.fill('AVISO 44');
    await expect.poll(() => cards().evaluateAll((all) => all.map((card) => card.getAttribute('data-name')))).toEqual([
      'Aviso 44.png',
      ...Array.from({ length: 10 }, (_, i) => `Aviso ${440 + i}.png`),
    ]);

    await search.fill('');
    await filter(/^Vídeos$/).click();
    await page.locator('[data-testid=media-file-card][data-name="Clipe 1.mp4"]').waitFor();
    const kinds = await cards().evaluateAll((all) => all.map((card) => card.getAttribute('data-name')?.endsWith('.mp4')));
    expect(kinds.length).toBeGreaterThan(0);
    expect(kinds.every(Boolean)).toBe(true);

    await search.fill('Aviso');
    await expect.poll(() => cards().count()).toBe(0);
    expect(await page.getByTestId('media-folder-card').allInnerTexts()).toEqual(['folder\nimagens\nSubpasta', 'folder\nvideos\nSubpasta']);

    await search.fill('');
    await filter(/^Todas/).click();
  });

  it('deletes a file only after "Excluir" in its question', async () => {
    const card = page.locator('[data-testid=media-file-card][data-name="Aviso 1.png"]');
    await card.hover();
    await card.getByRole('button', { name: 'Excluir arquivo da pasta midia/' }).click();
    const dialog = page.getByRole('dialog', { name: 'Excluir arquivo' });
    await dialog
      .getByText('Deseja realmente excluir o arquivo "Aviso 1.png" da pasta local midia/? Esta ação não poderá ser desfeita.')
      .waitFor();
    await dialog.getByRole('button', { name: 'CANCELAR' }).click();
    await dialog.waitFor({ state: 'detached' });
    expect(await card.count()).toBe(1);

    await card.hover();
    await card.getByRole('button', { name: 'Excluir arquivo da pasta midia/' }).click();
    await dialog.getByRole('button', { name: 'Excluir' }).click();
    await card.waitFor({ state: 'detached' });
    expect(await filter(/^Todas/).innerText()).toBe('Todas (499)');
  });

  it('"Projetar agora" puts the file on the air and the browser marks it "No Ar"', async () => {
    const card = page.locator('[data-testid=media-file-card][data-name="Aviso 2.png"]');
    await card.getByRole('button', { name: 'Projetar agora' }).click();
    await card.getByRole('button', { name: 'Projetando' }).waitFor();
    const onAir = await page.evaluate(() => {
      const { live, library } = window.__hinovaStore!.getState().state;
      return library.workingItems.find((item) => String(item.id) === String(live.live.projectedItemId));
    });
    expect(onAir).toMatchObject({ type: 'media', title: 'Aviso 2.png', artist: 'Mídia Local', slides: [{ type: 'image', name: 'Aviso 2.png', ext: '.png' }] });
    expect(await card.getAttribute('data-on-air')).toBe('true');
    expect(await card.getByText('No Ar').isVisible()).toBe(true);
  });
});
