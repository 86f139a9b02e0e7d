// "Layouts de Saída" in Chromium, with a slide on the air in an "Auditório" pop-up: a built-in is
// read-only, its copy takes a drag that snaps to the centre (with a guide) and moves freely with
// Alt, arrow nudges (Shift for 5 %) and an outline from the colour picker; F1 leaves the output
// alone; Escape asks before dropping the work and "Cancelar" keeps it; Ctrl+S writes the layout
// to the store. Assigned to "Auditório" and "Live (OBS)", it moves the pop-up's lyrics without
// reopening it, and the state built from the saved store puts them on the host's "/saida" where
// they were saved.
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { broadcastStateText } from '../../src/model/broadcastState';
import { buildBroadcastState } from '../../src/live/broadcastState';
import { layoutForOutput, parseStoredLayouts, LAYOUTS_STORAGE_KEY } from '../../src/render/layoutStore';
import { defaultTheme } from '../../src/model/theme';
import { startBroadcastLink, type BroadcastLinkRig } from './broadcastLink';
import { startBrowserRig, type BrowserRig } from './harness';
import { appAddress, signUpLoaded } from './login';
import { seedSchedule } from './seedSchedule';
import { startBackend, type Backend } from '../contract/support/backend';

interface StoredLayer { id: string; x: number; y: number; width: number; style?: { strokeColor?: string; strokeWidth?: number } }

const SONG = { id: 1_700_000_000_201, title: 'Santo', artist: 'Coral', slides: ['Santo, santo, santo', 'Deus onipotente'] };
/** Within 2 px, as the lyrics must land where they were saved. */
const near = (actual: number, expected: number, tolerance = 2) => expect(Math.abs(actual - expected)).toBeLessThanOrEqual(tolerance);

describe('layout editor in a browser', () => {
  let rig: BrowserRig;
  let backend: Backend;
  let link: BroadcastLinkRig;
  let page: Page;
  let output: Page;

  beforeAll(async () => {
    [rig, backend, link] = await Promise.all([startBrowserRig(), startBackend(), startBroadcastLink()]);
    page = await rig.browser.newPage({ viewport: { width: 1600, height: 1000 } });
    await page.goto(appAddress(rig.origin, backend));
    await signUpLoaded(page, `layouts.${Date.now()}@igreja.test`);
    await seedSchedule(page, { name: 'Culto', date: '2026-12-13', songs: [SONG], theme: { transitionType: 'none' } });
    await page.getByTestId('slide-views').waitFor();

    await page.getByRole('button', { name: 'PROJETAR' }).click();
    const card = page.getByTestId('monitor-card').first();
    [output] = await Promise.all([page.waitForEvent('popup'), card.getByRole('button', { name: 'Ativar' }).click()]);
    await output.getByTestId('projector').waitFor();
    await page.keyboard.press('Escape');
    await page.getByRole('button', { name: 'ENCERRAR PROJEÇÃO' }).waitFor();
    await page.locator('[data-testid=filmstrip-slide][data-slide-index="0"]').click();
    await onAir().getByText(SONG.slides[0]).waitFor();
  }, 120_000);

  afterAll(async () => {
    await rig?.close();
    await Promise.all([backend?.stop(), link?.close()]);
  });

  const editor = () => page.getByRole('dialog', { name: 'Layouts de Saída' });
  const field = (label: string) => editor().getByLabel(label, { exact: true });
  const letra = () => page.locator('[data-frame-id="letra"]');
  const onAir = () => output.getByTestId('aspect-box');
  // The live panel shows a picker of its own for the background; the editor's floats above.
  const picker = () => page.locator('[data-radix-popper-content-wrapper]').getByTestId('colour-picker');

  it('edits a copy of "Letra para live" by pointer, keys and fields, asks on Escape and saves with Ctrl+S', async () => {
    await page.getByRole('menuitem', { name: 'Temas' }).click();
    await page.getByRole('menuitem', { name: 'Layouts de Saída' }).click();
    await editor().getByRole('button', { name: 'Letra para live (transparente)' }).click();
    expect(await editor().getByRole('button', { name: 'Salvar layout' }).isDisabled()).toBe(true);
    await editor().getByRole('button', { name: 'Duplicar' }).click();
    await editor().getByText('NÃO SALVO').waitFor();

    // The lyrics (x 5, width 90) dragged 30 px right: their centre lands near 50 and snaps back.
    const box = (await letra().boundingBox())!;
    await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
    await page.mouse.down();
    await page.mouse.move(box.x + box.width / 2 + 4, box.y + box.height / 2, { steps: 4 });
    // Boxes follow the pointer once per animation frame.
    await page.locator('[data-guide="x"]').waitFor({ timeout: 2000 });
    await page.mouse.up();
    expect(await field('X').inputValue()).toBe('5');
    expect(await page.locator('[data-guide="x"]').count()).toBe(0);

    await page.keyboard.down('Alt');
    await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
    await page.mouse.down();
    await page.mouse.move(box.x + box.width / 2 + 4, box.y + box.height / 2, { steps: 4 });
    await page.mouse.up();
    await page.keyboard.up('Alt');
    const freeX = Number(await field('X').inputValue());
    expect(freeX).toBeGreaterThan(5);
    await page.keyboard.press('ArrowUp');
    await page.keyboard.press('ArrowUp');
    await page.keyboard.press('Shift+ArrowLeft');
    expect(Number(await field('X').inputValue())).toBeCloseTo(freeX - 5, 5);
    expect(await field('Y').inputValue()).toBe('67');
    await editor().getByRole('button', { name: 'Centralizar na horizontal' }).click();

    // The outline from the picker; Escape closes the picker alone, the editor stays.
    await editor().getByRole('tab', { name: 'Texto' }).click();
    await editor().getByRole('button', { name: 'Escolher: Contorno da letra' }).click();
    await picker().getByRole('textbox', { name: 'Cor em hexadecimal' }).fill('#FF0000');
    await page.keyboard.press('Escape');
    await picker().waitFor({ state: 'detached' });
    expect(await page.getByRole('dialog', { name: 'Descartar alterações' }).count()).toBe(0);
    expect(await field('Contorno da letra').inputValue()).toBe('#FF0000');
    await field('Espessura (px, 0 = sem contorno)').fill('10');

    await page.locator('[data-testid="layout-canvas"]').click({ position: { x: 5, y: 5 } });
    await page.keyboard.press('F1');
    await page.keyboard.press('Escape');
    await page.getByRole('dialog', { name: 'Descartar alterações' }).getByRole('button', { name: 'Cancelar' }).click();
    await editor().getByText('NÃO SALVO').waitFor();

    await page.keyboard.press('Control+s');
    await editor().getByText('NÃO SALVO').waitFor({ state: 'detached' });
    const saved = await page.evaluate((key) => JSON.parse(localStorage.getItem(key)!).layouts.at(-1).layers as StoredLayer[], LAYOUTS_STORAGE_KEY);
    expect(saved.find((layer) => layer.id === 'letra')).toMatchObject({ x: 5, y: 67, style: { strokeColor: '#FF0000', strokeWidth: 10 } });
    // Nothing unsaved went to the air, and F1 in the editor hid no text.
    expect(await onAir().getByText(SONG.slides[0]).isVisible()).toBe(true);
    expect(await output.locator('[data-layer-id="letra"]').count()).toBe(0);
  });

  it('assigned to "Auditório" and "Live (OBS)", it moves the pop-up\'s lyrics in place and reaches "/saida" outlined red', async () => {
    await output.evaluate(() => (window.__sameOutputWindow = true));
    for (const label of ['Auditório', 'Live (OBS)']) await field(label).selectOption({ label: 'Letra para live (transparente) (cópia)' });

    const lyrics = output.locator('[data-layer-id="letra"]');
    await lyrics.waitFor();
    const surface = (await onAir().boundingBox())!;
    const moved = (await lyrics.boundingBox())!;
    near(moved.x, surface.x + surface.width * 0.05);
    near(moved.y, surface.y + surface.height * 0.67);
    expect(await lyrics.innerText()).toBe(SONG.slides[0]);
    expect(await output.evaluate(() => window.__sameOutputWindow)).toBe(true);

    const store = parseStoredLayouts(await page.evaluate((key) => localStorage.getItem(key), LAYOUTS_STORAGE_KEY));
    const layout = layoutForOutput(store, 'obs');
    expect(layout.name).toBe('Letra para live (transparente) (cópia)');
    await link.publish(broadcastStateText(buildBroadcastState({ item: { type: 'lyrics', ...SONG }, slideIndex: 0, theme: defaultTheme(), layout, isLive: true, clearText: false })));
    const obs = await rig.browser.newPage({ viewport: { width: 1920, height: 1080 } });
    await obs.goto(`${link.origin}/saida`);
    const aired = obs.locator('[data-layer-id="letra"]');
    await aired.getByText(SONG.slides[0]).waitFor();
    const rect = (await aired.boundingBox())!;
    near(rect.x, 1920 * 0.05);
    near(rect.y, 1080 * 0.67);
    expect(await aired.locator('[data-layer-text]').evaluate((text) => getComputedStyle(text).webkitTextStrokeColor)).toBe('rgb(255, 0, 0)');
    await obs.close();
  });
});

declare global {
  interface Window {
    __sameOutputWindow?: boolean;
  }
}
