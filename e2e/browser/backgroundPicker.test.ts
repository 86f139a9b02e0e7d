import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { startBackend, type Backend } from '../contract/support/backend';
import { startBrowserRig, type BrowserRig } from './harness';
import { appAddress, signUpLoaded } from './login';
import { seedSchedule } from './seedSchedule';

// The "Fundo" picker of the "Ao vivo" panel in Chromium, signed in on a backend of the test's own
// with a schedule of one song: an effect chosen and tuned in the effect editor reaches the
// song's preview; Escape or a click beside the editor closes it alone, applying nothing.
const SONG = { id: 1_700_000_000_201, title: 'Santo', artist: 'Coral', slides: ['Santo, santo, santo'] };

describe('background picker and effect editor', () => {
  let rig: BrowserRig;
  let backend: Backend;
  let page: Page;

  beforeAll(async () => {
    [rig, backend] = await Promise.all([startBrowserRig(), startBackend()]);
    page = await rig.browser.newPage({ viewport: { width: 1280, height: 800 } });
    await page.goto(appAddress(rig.origin, backend));
    await signUpLoaded(page, `fundo.${process.pid}@igreja.test`);
    await seedSchedule(page, { name: 'Culto', date: '2026-12-13', songs: [SONG] });
    await page.getByTestId('slide-views').waitFor();
  });
  afterAll(async () => {
    await Promise.all([rig?.close(), backend?.stop()]);
  });

  const picker = () => page.getByTestId('background-picker');
  const editor = () => page.getByRole('dialog', { name: 'Editor de Efeito: Dot Grid' });
  const previewEffect = () => page.evaluate(() => {
    const theme = window.__hinovaStore!.getState().state.live.derived.previewTheme;
    return { shaderId: theme.shaderId, gapX: theme.shaderProps.gapX, shape: theme.shaderProps.shape };
  });
  const openEditor = async () => {
    const tile = picker().locator('[data-preset=dot-grid]');
    await tile.hover();
    await picker().getByRole('button', { name: 'Editar Dot Grid' }).click();
    await editor().waitFor();
  };

  it('"Dot Grid", then the editor\'s "APLICAR", reaches the preview with the edited values', async () => {
    await picker().getByRole('tab', { name: 'Shaders' }).click();
    await picker().locator('[data-preset=dot-grid]').click();
    await page.getByTestId('main-preview').locator('[data-animated-background="dot-grid"]').waitFor();
    expect(await previewEffect()).toEqual({ shaderId: 'dot-grid', gapX: 32, shape: 'circle' });

    await openEditor();
    await editor().getByTestId('effect-preview').locator('[data-animated-background="dot-grid"]').waitFor();
    await editor().getByRole('slider', { name: 'gapX' }).fill('120');
    await editor().getByRole('button', { name: 'APLICAR' }).click();
    await editor().waitFor({ state: 'detached' });
    expect(await previewEffect()).toEqual({ shaderId: 'dot-grid', gapX: 120, shape: 'circle' });
  });

  it('Escape, or a click beside it, closes only the editor and applies nothing', async () => {
    for (const close of [() => page.keyboard.press('Escape'), () => page.mouse.click(12, 400)]) {
      await openEditor();
      await editor().getByRole('slider', { name: 'gapX' }).fill('300');
      await close();
      await editor().waitFor({ state: 'detached' });
      expect(await picker().locator('[data-preset=dot-grid]').getAttribute('aria-pressed')).toBe('true');
      expect(await page.getByTestId('live-panel').isVisible()).toBe(true);
      expect(await previewEffect()).toEqual({ shaderId: 'dot-grid', gapX: 120, shape: 'circle' });
    }
  });
});
