// Schedule files in a plain browser, where no path on disk can be named: Ctrl+S offers the
// ".hinv" as a download under the cleaned name, "Abrir..." takes a file from the page's picker
// (the saved one, as another church's), and a file over 20 MB is refused before it is read,
// leaving the library as it was. An address naming a listed schedule opens it and loses the name.
import { readFileSync } from 'node:fs';
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { startBackend, type Backend } from '../contract/support/backend';
import { startBrowserRig, type BrowserRig } from './harness';
import { appAddress, signUpLoaded } from './login';
import { seedSchedule } from './seedSchedule';

const SONGS = [
  { id: 1, title: 'Grande é o Senhor', artist: 'Adhemar de Campos', type: 'lyrics' as const, slides: ['Grande é o Senhor'] },
  { id: 2, title: 'Oceanos', artist: 'Hillsong', type: 'lyrics' as const, slides: ['Tu me chamas sobre as águas'] },
];

const scheduleNames = (page: Page) => page.evaluate(() => window.__hinovaStore!.getState().state.library.schedules.map((schedule) => schedule.name).sort());

/** "Arquivo" → "Abrir..." answered with `file` in the page's picker. */
async function openThroughPicker(page: Page, file: { name: string; buffer: Buffer }): Promise<void> {
  await page.getByRole('menuitem', { name: 'Arquivo' }).click();
  const [chooser] = await Promise.all([page.waitForEvent('filechooser'), page.getByRole('menuitem', { name: 'Abrir...' }).click()]);
  await chooser.setFiles({ name: file.name, mimeType: 'application/json', buffer: file.buffer });
}

describe('schedule files in a browser', () => {
  let rig: BrowserRig;
  let backend: Backend;
  let page: Page;
  let saved: string;

  beforeAll(async () => {
    [rig, backend] = await Promise.all([startBrowserRig(), startBackend()]);
    page = await rig.browser.newPage({ viewport: { width: 1280, height: 800 }, acceptDownloads: true });
    await page.goto(appAddress(rig.origin, backend));
    await signUpLoaded(page, `arquivo.${process.pid}@igreja.test`);
    await seedSchedule(page, { name: 'Culto de Domingo 10/11', date: '2026-12-20', songs: SONGS });
    await page.getByTestId('live-screen').waitFor();
  }, 120_000);
  afterAll(async () => {
    await Promise.all([rig?.close(), backend?.stop()]);
  });

  it('Ctrl+S downloads the .hinv under the cleaned name', async () => {
    const [download] = await Promise.all([page.waitForEvent('download'), page.keyboard.press('Control+s')]);
    expect(download.suggestedFilename()).toBe('Culto_de_Domingo_1011.hinv');
    saved = readFileSync(await download.path(), 'utf8');
    const file = JSON.parse(saved);
    expect(file).toMatchObject({ hinovaVersion: '1.0', schedule: { name: 'Culto de Domingo 10/11', songs: [{ title: 'Grande é o Senhor' }, { title: 'Oceanos' }] } });
  });

  it('"Abrir..." imports the picked file as another schedule, its items in order', async () => {
    const other = JSON.parse(saved);
    other.schedule = { ...other.schedule, id: 'outra-igreja-0001', name: 'Culto da Outra Igreja' };
    await openThroughPicker(page, { name: 'outra.hinv', buffer: Buffer.from(JSON.stringify(other)) });
    await page.getByText('Programação importada').waitFor();
    expect(await scheduleNames(page)).toEqual(['Culto da Outra Igreja', 'Culto de Domingo 10/11']);
    const open = await page.evaluate(() => {
      const library = window.__hinovaStore!.getState().state.library;
      return { id: library.openScheduleId, titles: library.workingItems.map((item) => item.title) };
    });
    expect(open).toEqual({ id: 'outra-igreja-0001', titles: ['Grande é o Senhor', 'Oceanos'] });
  });

  it('a 21 MB file brings only "O arquivo é grande demais (limite de 20 MB)."', async () => {
    const before = await scheduleNames(page);
    await openThroughPicker(page, { name: 'grande.hinv', buffer: Buffer.alloc(21 * 1024 * 1024, 0x20) });
    await page.getByText('O arquivo é grande demais (limite de 20 MB).').waitFor();
    expect(await scheduleNames(page)).toEqual(before);
  });

  it('an address naming a listed schedule opens it, and the name leaves the address', async () => {
    const id = await page.evaluate(() => window.__hinovaStore!.getState().state.library.schedules.find((schedule) => schedule.name === 'Culto de Domingo 10/11')!.id);
    await page.goto(`${appAddress(rig.origin, backend)}&id=${id}`);
    await expect.poll(() => page.evaluate(() => window.__hinovaStore?.getState().state.library.openScheduleId ?? null), { timeout: 30_000 }).toBe(id);
    const address = new URL(page.url());
    expect([address.searchParams.has('id'), address.searchParams.has('backendUrl')]).toEqual([false, true]);
  });
});
