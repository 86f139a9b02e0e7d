import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { launchChromium, startDevServer } from '../../scripts/lib/browser.mjs';
import { startFixtureServer, type FixtureServer } from '../support/fixtureServer';

// The shared UI pieces in real Chromium: the dialog frame with its focus handling and the
// Escape order, and the service addresses reaching a local fixture server.
describe('dialog frame and service addresses in a browser', () => {
  let server: Awaited<ReturnType<typeof startDevServer>>;
  let browser: Awaited<ReturnType<typeof launchChromium>>;
  let fixture: FixtureServer;
  let page: Page;

  beforeAll(async () => {
    [server, browser, fixture] = await Promise.all([startDevServer(), launchChromium(), startFixtureServer()]);
    page = await browser.context.newPage();
    await page.goto(`${server.origin}/e2e/browser/ui/harness.html?lyrics=${encodeURIComponent(fixture.url + '/')}`);
    await page.waitForFunction(() => 'uiHarness' in window, undefined, { timeout: 60_000 });
  });

  afterAll(async () => {
    await browser?.close();
    await server?.close();
    await fixture?.close();
  });

  const focusedName = () => page.evaluate(() => document.activeElement?.getAttribute('aria-label') ?? document.activeElement?.textContent?.trim() ?? '');

  it('opens a dialog that traps focus, closes one dialog per Escape and gives focus back', async () => {
    const opener = page.getByRole('button', { name: 'Abrir editor' });
    await opener.focus();
    await page.keyboard.press('Enter');
    const editor = page.getByRole('dialog', { name: 'Editor de letra' });
    await editor.waitFor();
    expect(await page.evaluate(() => document.activeElement?.closest('[role="dialog"]') !== null)).toBe(true);

    // Tab keeps cycling inside the dialog.
    for (let i = 0; i < 6; i++) {
      await page.keyboard.press('Tab');
      expect(await page.evaluate(() => document.activeElement?.closest('[role="dialog"]') !== null)).toBe(true);
    }

    // A box outside the fixed order opened on top closes alone.
    await editor.getByRole('button', { name: 'Descartar' }).click();
    const confirm = page.getByRole('dialog', { name: 'Descartar alterações?' });
    await confirm.waitFor();
    await page.keyboard.press('Escape');
    await confirm.waitFor({ state: 'detached' });
    expect(await editor.isVisible()).toBe(true);

    await page.keyboard.press('Escape');
    await editor.waitFor({ state: 'detached' });
    expect(await focusedName()).toBe('Abrir editor');
  });

  it('sends a service request to the address given on the page address', async () => {
    fixture.route('GET', '/api/search', { body: [{ id: 7, trackName: 'Grande é o Senhor' }] });
    const answer = await page.evaluate(() => window.uiHarness.fetchService('lyrics', '/api/search?q=grande'));
    expect(answer.status).toBe(200);
    expect(JSON.parse(answer.body)).toEqual([{ id: 7, trackName: 'Grande é o Senhor' }]);
    expect(fixture.requests.map((request) => `${request.path}?${request.query}`)).toEqual(['/api/search?q=grande']);
  });
});
