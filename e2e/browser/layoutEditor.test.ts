// "Layouts de Saída" in Chromium: a built-in is read-only, its copy takes a drag that snaps to
// the centre (with a guide) and moves freely with Alt, arrow nudges and an outline; Escape asks
// before dropping the work and "Cancelar" keeps it; Ctrl+S writes the layout to the store.
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { startBrowserRig, type BrowserRig } from './harness';
import { appAddress, signUpLoaded } from './login';
import { startBackend, type Backend } from '../contract/support/backend';

interface StoredLayer { id: string; x: number; y: number; width: number; style?: { strokeColor?: string; strokeWidth?: number } }

describe('layout editor in a browser', () => {
  let rig: BrowserRig;
  let backend: Backend;
  let page: Page;

  beforeAll(async () => {
    [rig, backend] = await Promise.all([startBrowserRig(), startBackend()]);
    page = await rig.browser.newPage({ viewport: { width: 1600, height: 1000 } });
    await page.goto(appAddress(rig.origin, backend));
    await signUpLoaded(page, `layouts.${Date.now()}@igreja.test`);
  }, 120_000);

  afterAll(async () => {
    await rig?.close();
    await backend?.stop();
  });

  const editor = () => page.getByRole('dialog', { name: 'Layouts de Saída' });
  const field = (label: string) => editor().getByLabel(label, { exact: true });
  const letra = () => page.locator('[data-frame-id="letra"]');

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
    expect(Number(await field('X').inputValue())).toBeGreaterThan(5);
    await editor().getByRole('button', { name: 'Centralizar na horizontal' }).click();
    await page.keyboard.press('ArrowUp');
    await page.keyboard.press('ArrowUp');

    await editor().getByRole('tab', { name: 'Texto' }).click();
    await field('Contorno da letra').fill('#FF0000');
    await field('Espessura (px, 0 = sem contorno)').fill('10');

    await page.locator('[data-testid="layout-canvas"]').click({ position: { x: 5, y: 5 } });
    await page.keyboard.press('Escape');
    await page.getByRole('dialog', { name: 'Descartar alterações' }).getByRole('button', { name: 'Cancelar' }).click();
    await editor().getByText('NÃO SALVO').waitFor();

    await page.keyboard.press('Control+s');
    await editor().getByText('NÃO SALVO').waitFor({ state: 'detached' });
    const saved = await page.evaluate(() => JSON.parse(localStorage.getItem('hinovapro_output_layouts')!).layouts.at(-1).layers as StoredLayer[]);
    expect(saved.find((layer) => layer.id === 'letra')).toMatchObject({ x: 5, y: 67, style: { strokeColor: '#FF0000', strokeWidth: 10 } });
  });
});
