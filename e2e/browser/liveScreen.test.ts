import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { startBackend, type Backend } from '../contract/support/backend';
import { startBrowserRig, type BrowserRig } from './harness';
import { appAddress, signUpLoaded } from './login';
import { seedSchedule } from './seedSchedule';

// The live control screen in Chromium: the control page (signed in on a backend of the test's
// own, with a schedule of two songs) and an output pop-up in one context. Looking at another song
// in the sidebar keeps the air; a slide click puts it on the air; the output switches and the slide edits reach
// the output and the preview's badge.
const SONG_A = { id: 1_700_000_000_101, title: 'Santo', artist: 'Coral', slides: ['Santo, santo, santo', 'Deus onipotente', 'Cedo de manhã'] };
const SONG_B = {
  id: 1_700_000_000_102,
  title: 'Grande é o Senhor',
  artist: 'Ministério',
  slides: ['B um', 'B dois', 'B três', 'B quatro', 'B cinco', 'B seis', 'B sete', 'B oito', 'B nove', 'B dez', 'B onze', 'B doze'],
  slideGroups: ['Verso 1'],
};

describe('live control screen', () => {
  let rig: BrowserRig;
  let backend: Backend;
  let control: Page;
  let output: Page;

  beforeAll(async () => {
    [rig, backend] = await Promise.all([startBrowserRig(), startBackend()]);
    control = await rig.browser.newPage({ viewport: { width: 1280, height: 800 } });
    await control.goto(appAddress(rig.origin, backend));
    await signUpLoaded(control, `ao.vivo.${process.pid}@igreja.test`);
    await seedSchedule(control, { name: 'Culto de domingo', date: '2026-12-13', songs: [SONG_A, SONG_B], theme: { transitionType: 'none' } });
    await control.getByTestId('slide-views').waitFor();

    await control.getByRole('button', { name: 'PROJETAR' }).click();
    const card = control.getByTestId('monitor-card').first();
    [output] = await Promise.all([control.waitForEvent('popup'), card.getByRole('button', { name: 'Ativar' }).click()]);
    await output.getByTestId('projector').waitFor();
    await control.keyboard.press('Escape');
    await control.getByRole('button', { name: 'ENCERRAR PROJEÇÃO' }).waitFor();
  });
  afterAll(async () => {
    await Promise.all([rig?.close(), backend?.stop()]);
  });

  const onAir = () => output.getByTestId('aspect-box');
  const badge = () => control.getByTestId('preview-badge');
  const slide = (index: number) => control.locator(`[data-testid=filmstrip-slide][data-slide-index="${index}"]`);
  const sync = () => control.getByRole('button', { name: 'Sincronizar projeção com a música atual' });
  const selectItem = (id: number) => control.locator(`[data-testid=song-row][data-item-id="${id}"]`).click();

  it('looks at another song while the air keeps the first; a click puts the new slide on the air', async () => {
    await slide(1).click();
    await onAir().getByText('Deus onipotente').waitFor();
    expect(await badge().innerText()).toBe('No ar');

    await selectItem(SONG_B.id);
    await control.getByTestId('slide-views-title').getByText(SONG_B.title).waitFor();
    expect(await badge().innerText()).toBe('Prévia');
    expect(await sync().isVisible()).toBe(true);
    expect(await onAir().getByText('Deus onipotente').isVisible()).toBe(true);

    await slide(2).click();
    await onAir().getByText('B três').waitFor();
    expect(await badge().innerText()).toBe('No ar');
    expect(await sync().count()).toBe(0);
  });

  it('"Texto" empties the output and the preview, and the badge says so', async () => {
    const panel = control.getByTestId('live-panel');
    await panel.getByRole('button', { name: 'Texto' }).click();
    await onAir().getByText('B três').waitFor({ state: 'detached' });
    expect(await badge().innerText()).toBe('No ar · sem texto');
    expect(await control.getByTestId('main-preview').getByText('B três').count()).toBe(0);

    await selectItem(SONG_A.id);
    expect(await badge().innerText()).toBe('Prévia');
    expect(await control.getByTestId('main-preview').getByText('Santo, santo, santo').isVisible()).toBe(true);
    await panel.getByRole('button', { name: 'Restaurar' }).click();
    await onAir().getByText('B três').waitFor();
  });

  it('dragging the filmstrip scrolls it by twice the travel, and a click right after selects', async () => {
    await selectItem(SONG_B.id);
    const strip = control.getByTestId('filmstrip');
    const box = (await strip.boundingBox())!;
    await strip.evaluate((element) => {
      element.scrollLeft = 0;
    });
    // Below the thumbnails' labels: the strip's own background.
    const y = box.y + box.height - 4;
    await control.mouse.move(box.x + 300, y);
    await control.mouse.down();
    await control.mouse.move(box.x + 200, y, { steps: 5 });
    await control.mouse.up();
    expect(await strip.evaluate((element) => element.scrollLeft)).toBe(200);
    await slide(5).click();
    await onAir().getByText('B seis').waitFor();
  });

  it('two slides grouped as "Refrão" split the section, and the chips jump between the occurrences', async () => {
    await slide(3).click();
    const bar = control.getByTestId('selection-bar');
    await slide(5).click({ modifiers: ['Control'] });
    expect(await bar.getByText('2 slides').isVisible()).toBe(true);
    await control.keyboard.press('Escape');
    await bar.waitFor({ state: 'detached' });
    await slide(4).click({ modifiers: ['Shift'] });
    expect(await bar.getByText('2 slides').isVisible()).toBe(true);
    await bar.getByRole('button', { name: 'Refrão', exact: true }).click();
    await bar.waitFor({ state: 'detached' });

    const chip = (label: string) => control.getByTestId('group-chip').filter({ hasText: label });
    expect(await control.getByTestId('group-chip').allInnerTexts()).toEqual(['1\nVerso 1', '2\nRefrão']);
    await chip('Verso 1').click();
    await onAir().getByText('B seis').waitFor();
    await chip('Refrão').click();
    await onAir().getByText('B quatro').waitFor();
  });

  it('an insert button puts a blank slide on the air at its place', async () => {
    await slide(0).click();
    await control.locator('[data-testid=insert-slide][data-insert-at="3"]').click();
    await onAir().getByText('B um').waitFor({ state: 'detached' });
    expect(await slide(3).getAttribute('aria-current')).toBe('true');
    expect((await onAir().innerText()).trim()).toBe('');
    const count = await control.evaluate(() => window.__hinovaStore!.getState().state.live.derived.selectedDisplay?.slides?.length);
    expect(count).toBe(SONG_B.slides.length + 1);
    expect(await badge().innerText()).toBe('No ar');
  });

  it('keys step, jump to sections and undo the last edit, each putting the slide on the air', async () => {
    const key = (name: string) => control.keyboard.press(name);
    await slide(0).click();
    await key('ArrowRight');
    await onAir().getByText('B dois').waitFor();
    await key('2');
    await onAir().getByText('B quatro').waitFor();
    await key('Control+z');
    await control.waitForFunction(() => window.__hinovaStore!.getState().state.live.derived.selectedDisplay?.slides?.length === 12);
    expect(await slide(3).innerText()).toContain('B quatro');
    await key('Control+y');
    await control.waitForFunction(() => window.__hinovaStore!.getState().state.live.derived.selectedDisplay?.slides?.length === 13);
  });

  it('the list view ends with "Fim da música", which cannot be clicked', async () => {
    await control.getByRole('button', { name: 'Visualização em Lista' }).click();
    const rows = control.getByTestId('list-slide');
    await rows.last().click();
    const next = control.getByTestId('next-preview');
    expect(await next.innerText()).toBe('Fim da música');
    expect(await next.evaluate((element) => element.closest('button'))).toBeNull();
    await rows.first().click();
    await control.getByTestId('next-preview').click();
    await onAir().getByText('B dois').waitFor();
  });

  it('"PREVIEW" shows two ticked views side by side, and a row brings back the single preview', async () => {
    await control.getByRole('button', { name: 'Visualização em Slide' }).click();
    await control.getByRole('button', { name: 'PREVIEW' }).click();
    const tick = (label: string) => control.getByRole('checkbox', { name: `${label}: Marcar para exibir junto em grade (Multi-Preview)` });
    await tick('Stage (Palco)').click();
    expect(await control.getByTestId('main-preview').isVisible()).toBe(true);
    await tick('Transmissão (Terço)').click();
    const tiles = control.getByTestId('preview-tile');
    await tiles.first().waitFor();
    expect(await tiles.count()).toBe(2);
    expect(await control.getByTestId('multi-preview').innerText()).toMatch(/STAGE \(PALCO\)[\s\S]*TRANSMISSÃO/);

    await control.getByRole('button', { name: 'Background (Fundo)' }).click();
    await control.getByTestId('main-preview').getByText('BACKGROUND').waitFor();
    expect(await tiles.count()).toBe(0);
  });

  it('"ESTILO" and the aspect ratio change the song on the air, and the output follows', async () => {
    await control.getByRole('button', { name: 'ESTILO' }).click();
    const panel = control.getByTestId('style-panel');
    await panel.getByRole('button', { name: 'Fundo: #1F413D | Texto: #FACC15' }).click();
    await output.waitForFunction(() => [...document.querySelectorAll('[data-testid=aspect-box] *')]
      .some((element) => element.textContent === 'B dois' && getComputedStyle(element).color === 'rgb(250, 204, 21)'));
    await control.keyboard.press('Escape');
    await panel.waitFor({ state: 'detached' });

    await control.getByRole('combobox', { name: 'Proporção da tela' }).click();
    await control.getByRole('option', { name: '4:3' }).click();
    await output.waitForFunction(() => {
      const box = document.querySelector('[data-testid=aspect-box]')!.getBoundingClientRect();
      return Math.abs(box.width / box.height - 4 / 3) < 0.01;
    });
    const items = await control.evaluate(() => window.__hinovaStore!.getState().state.library.workingItems.map((item) => item.theme?.aspectRatio ?? null));
    expect(items).toEqual([null, '4:3']);
  });

  it('"Link para OBS" outside the installed program says in red why there is no link', async () => {
    await control.getByRole('button', { name: 'ENCERRAR PROJEÇÃO' }).click();
    await control.getByRole('button', { name: /Link para OBS/ }).click();
    const failure = control.getByText('Não foi possível iniciar o link. Ele funciona no aplicativo instalado, e a porta 47800 precisa estar livre.');
    await failure.waitFor();
    // Tailwind's red, whatever colour space the engine reports it in.
    expect(await failure.getAttribute('class')).toMatch(/\btext-red-\d+\b/);
    await control.keyboard.press('Escape');
    await failure.waitFor({ state: 'detached' });
  });

  it('on a narrow window the "Ao vivo" panel slides in over the slides from its handle', async () => {
    await control.setViewportSize({ width: 900, height: 700 });
    const drawer = control.getByTestId('live-drawer');
    expect(await drawer.getAttribute('data-open')).toBe('false');
    await control.getByRole('button', { name: 'Abrir o painel Ao vivo' }).click();
    await drawer.getByRole('button', { name: 'Texto' }).click();
    expect(await drawer.getByRole('button', { name: 'Texto' }).getAttribute('aria-pressed')).toBe('true');
    await onAir().getByText('B dois').waitFor({ state: 'detached' });
    await drawer.getByRole('button', { name: 'Restaurar' }).click();
    await onAir().getByText('B dois').waitFor();
    await control.getByRole('button', { name: 'Recolher o painel Ao vivo' }).click();
    expect(await drawer.getAttribute('data-open')).toBe('false');
    await control.setViewportSize({ width: 1280, height: 800 });
    await drawer.waitFor({ state: 'detached' });
  });
});
