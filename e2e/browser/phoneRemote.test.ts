import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { startBackend, type Backend } from '../contract/support/backend';
import { startBrowserRig, type BrowserRig } from './harness';
import { appAddress, signUpLoaded } from './login';
import { seedSchedule } from './seedSchedule';

// The phone remote in Chromium: the control page (signed in, a schedule open, an output pop-up)
// pairs a phone-sized touch page served from the same static build, which then drives the air.
describe('phone remote in a browser', () => {
  let rig: BrowserRig;
  let backend: Backend;
  beforeAll(async () => {
    [rig, backend] = await Promise.all([startBrowserRig(), startBackend()]);
  });
  afterAll(async () => {
    await Promise.all([rig?.close(), backend?.stop()]);
  });

  const air = (page: Page) => page.evaluate(() => {
    const { live } = window.__hinovaStore!.getState().state.live;
    return [live.projectedItemId, live.projectedSlide];
  });

  /** The dialog's address with the site's origin swapped for this test's static server. */
  async function phonePage(control: Page): Promise<Page> {
    const address = await control.getByTestId('remote-address').inputValue();
    const phone = await rig.browser.newPage({ viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true });
    await phone.goto(`${rig.origin}/controle/${new URL(address).hash}`);
    return phone;
  }

  it('pairs, steps across an item end, hides the text and is cut off by "Novo código"', async () => {
    const control = await rig.browser.newPage({ viewport: { width: 1280, height: 800 } });
    await control.goto(appAddress(rig.origin, backend));
    await signUpLoaded(control, `celular.${process.pid}@igreja.test`);
    await seedSchedule(control, {
      name: 'Culto',
      date: '2026-03-08',
      songs: [
        { id: 1, title: 'Hino', artist: 'Coral', slides: ['Santo, santo, santo', 'Deus onipotente'] },
        { id: 2, title: 'Salmo', artist: 'Coral', slides: ['O Senhor é meu pastor'] },
      ],
      theme: { transitionType: 'none' },
    });

    await control.getByRole('button', { name: 'Controle remoto' }).click();
    await control.getByRole('button', { name: 'Gerar QR Code' }).click();
    await control.getByAltText('QR Code do controle remoto').waitFor();
    const phone = await phonePage(control);
    await control.getByText('1 celular conectado').waitFor({ timeout: 10_000 });
    await phone.getByText('Deus onipotente').waitFor();

    const next = phone.getByRole('button', { name: 'Próximo' });
    await next.tap();
    await control.waitForFunction(() => String(window.__hinovaStore!.getState().state.live.live.projectedItemId) === '1');
    expect(await air(control)).toEqual([1, 0]);
    await next.tap();
    await next.tap();
    await control.waitForFunction(() => String(window.__hinovaStore!.getState().state.live.live.projectedItemId) === '2');
    await phone.locator('[aria-current="true"]', { hasText: 'O Senhor é meu pastor' }).waitFor();

    await phone.getByRole('button', { name: 'Texto' }).tap();
    await control.waitForFunction(() => window.__hinovaStore!.getState().state.projection.output.clearText);

    await control.getByRole('button', { name: 'Novo código' }).click();
    await control.getByText('Nenhum celular conectado').waitFor();
    await phone.getByRole('button', { name: 'Texto' }).tap();
    await phone.waitForTimeout(500);
    expect(await control.evaluate(() => window.__hinovaStore!.getState().state.projection.output.clearText)).toBe(true);
  });
});
