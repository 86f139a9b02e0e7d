import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { startBackend, type Backend } from '../contract/support/backend';
import { startBrowserRig, type BrowserRig } from './harness';
import { appAddress, submitLogin } from './login';
import { seedSchedule } from './seedSchedule';

// Output windows in a plain browser: the pop-up fallback of the outputs panel, driven through
// the real control page (signed in on a backend of the test's own) and the real projector page.
describe('output windows in a browser (pop-up fallback)', () => {
  let rig: BrowserRig;
  let backend: Backend;
  let accounts = 0;
  beforeAll(async () => {
    [rig, backend] = await Promise.all([startBrowserRig(), startBackend()]);
  });
  afterAll(async () => {
    await Promise.all([rig?.close(), backend?.stop()]);
  });

  async function controlPage(prepare?: (page: Page) => Promise<unknown>): Promise<Page> {
    const page = await rig.browser.newPage({ viewport: { width: 1280, height: 800 } });
    await prepare?.(page);
    await page.goto(appAddress(rig.origin, backend));
    await submitLogin(page, 'Criar Conta', `saidas.${process.pid}.${++accounts}@igreja.test`, 'louvor-2026');
    await page.getByTestId('control-workspace').waitFor({ timeout: 15_000 });
    await page.getByTestId('startup-overlay').waitFor({ state: 'detached', timeout: 10_000 });
    return page;
  }

  const openScheduleWithSong = (page: Page, slides: string[]) =>
    seedSchedule(page, { name: 'Culto', date: '2026-03-08', songs: [{ id: 1, title: 'Hino', artist: 'Coral', slides }], theme: { transitionType: 'none' } });
  const selectSlide = (page: Page, index: number) => page.evaluate((index) => window.__hinovaStore!.getState().actions.live.selectSlide(index), index);

  it('opens a pop-up from "SAÍDAS" that follows the frames and the "Ao vivo" switches, and closing it drops "Ativo"', async () => {
    const page = await controlPage();
    await page.getByRole('button', { name: 'SAÍDAS' }).click();
    const card = page.getByTestId('monitor-card').first();
    await card.waitFor();
    const [popup] = await Promise.all([page.waitForEvent('popup'), card.getByRole('button', { name: 'Ativar' }).click()]);
    await popup.getByTestId('projector').waitFor();
    await card.getByText('Ativo').waitFor();
    expect(await card.getByRole('button', { name: 'Desativar' }).isVisible()).toBe(true);

    // The "Ao vivo" panel stands beside the slide views: a schedule is open and its song selected.
    const box = popup.getByTestId('aspect-box');
    await openScheduleWithSong(page, ['Santo, santo, santo', 'Deus onipotente']);
    await selectSlide(page, 0);
    await box.getByText('Santo, santo, santo').waitFor();
    await selectSlide(page, 1);
    await box.getByText('Deus onipotente').waitFor();

    await page.keyboard.press('Escape');
    await page.getByRole('dialog').waitFor({ state: 'detached' });
    const panel = page.getByTestId('live-panel');
    await panel.getByRole('button', { name: 'Texto' }).click();
    expect(await page.getByTestId('live-status').innerText()).toBe('Texto oculto — só o fundo no ar.');
    await box.getByText('Deus onipotente').waitFor({ state: 'detached' });
    await panel.getByRole('button', { name: 'Tudo' }).click();
    expect(await page.getByTestId('live-status').innerText()).toBe('Nada está sendo projetado.');
    await popup.getByTestId('slide-surface').waitFor({ state: 'detached' });
    await panel.getByRole('button', { name: 'Restaurar' }).click();
    await box.getByText('Deus onipotente').waitFor();

    await popup.close();
    await page.evaluate(() => window.__hinovaStore!.getState().actions.live.closeSchedule());
    await page.getByRole('button', { name: 'SAÍDAS' }).click();
    await page.waitForFunction(() => Object.keys(window.__hinovaOutputs!.state().outputs).length === 0, undefined, { timeout: 3000 });
    expect(await page.getByTestId('monitor-card').first().getByText('Ativo').count()).toBe(0);
    await page.close();
  });

  it('draws each kind with its own layout, and a 4:3 theme with bars left and right', async () => {
    const page = await controlPage();
    const record = await page.evaluate(async () => (await window.__hinovaOutputs!.listMonitors()).records[0]);
    const [popup] = await Promise.all([page.waitForEvent('popup'), page.evaluate((r) => window.__hinovaOutputs!.activate(r, 'main'), record)]);
    await popup.setViewportSize({ width: 1600, height: 900 });
    const root = popup.getByTestId('projector');
    for (const [kind, layout] of [['stage', 'builtin-stage'], ['lobby', 'builtin-transmissao'], ['background', 'builtin-background'], ['main', 'builtin-auditorio']]) {
      await page.evaluate(([r, k]) => window.__hinovaOutputs!.activate(r, k as 'main'), [record, kind] as const);
      await popup.locator(`[data-kind=${kind}][data-layout-id=${layout}]`).waitFor();
    }
    expect(await popup.evaluate(() => window.opener !== null)).toBe(true);
    await page.evaluate(() => {
      const outputs = window.__hinovaOutputs!;
      outputs.setProjection({ slides: ['x'] }, 0, { ...outputs.state().theme, aspectRatio: '4:3' });
    });
    await popup.waitForFunction(() => Math.round(document.querySelector('[data-testid=aspect-box]')!.getBoundingClientRect().width) === 1200);
    const rect = await popup.getByTestId('aspect-box').boundingBox();
    expect(rect).toMatchObject({ x: 200, y: 0, width: 1200, height: 900 });
    expect(await root.count()).toBe(1);
    await page.close();
  });

  it('a blocked pop-up alerts and removes the output', async () => {
    const page = await controlPage((blocked) =>
      blocked.addInitScript(() => {
        window.open = () => null;
      }),
    );
    const alerted = new Promise<string>((resolve) => page.once('dialog', (dialog) => {
      resolve(dialog.message());
      void dialog.accept();
    }));
    await page.evaluate(async () => {
      const outputs = window.__hinovaOutputs!;
      outputs.activate((await outputs.listMonitors()).records[0], 'main');
    });
    expect(await alerted).toBe('Aviso: A nova janela foi bloqueada pelo navegador. Por favor, permita pop-ups para este site.');
    await page.waitForFunction(() => Object.keys(window.__hinovaOutputs!.state().outputs).length === 0);
    await page.close();
  });
});
