import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { launchChromium, startDevServer } from '../../scripts/lib/browser.mjs';
import { startFixtureServer, type FixtureAnswer, type FixtureServer } from '../support/fixtureServer';

// The update notice in real Chromium against a stand-in for the product site's "/version.json".
describe('update notice in a browser', () => {
  let server: Awaited<ReturnType<typeof startDevServer>>;
  let browser: Awaited<ReturnType<typeof launchChromium>>;
  let fixture: FixtureServer;
  let answer: FixtureAnswer;

  beforeAll(async () => {
    [server, browser, fixture] = await Promise.all([startDevServer(), launchChromium(), startFixtureServer()]);
    fixture.route('GET', '/version.json', () => answer);
    fixture.route('GET', '/baixar/HinovaPro-0.5.0.exe', { body: '<p>Página de download</p>', contentType: 'text/html' });
  });

  afterAll(async () => {
    await browser?.close();
    await server?.close();
    await fixture?.close();
  });

  /** Opens the bar with the site at the fixture and waits until it has asked for the version. */
  async function openBar(): Promise<Page> {
    const asked = fixture.requests.length;
    const page = await browser.context.newPage();
    await page.goto(`${server.origin}/e2e/browser/titleBar/harness.html?site=${encodeURIComponent(fixture.url)}`);
    await page.getByRole('menuitem', { name: 'Arquivo' }).waitFor({ timeout: 60_000 });
    const deadline = Date.now() + 10_000;
    while (!fixture.requests.slice(asked).some((request) => request.path === '/version.json')) {
      if (Date.now() > deadline) throw new Error('a página não pediu /version.json');
      await new Promise((r) => setTimeout(r, 50));
    }
    return page;
  }

  it('shows the newer version and sends "Baixar atualização" to the download page in a new tab', async () => {
    answer = { body: { latestVersion: '0.5.0', downloadUrl: `${fixture.url}/baixar/HinovaPro-0.5.0.exe`, releaseNotes: 'Bíblia <b>offline</b>\nNovos temas' } };
    const page = await openBar();
    const request = fixture.requests.findLast((r) => r.path === '/version.json')!;
    expect(Number(request.query.get('t'))).toBeGreaterThan(Date.now() - 60_000);

    await page.getByRole('button', { name: 'v0.5.0 disponível' }).click();
    const dialog = page.getByRole('dialog', { name: 'Atualização disponível' });
    await dialog.waitFor();
    expect(await dialog.getByTestId('update-versions').innerText()).toMatch(/v0\.4\.8\s*arrow_forward\s*v0\.5\.0/);
    expect(await dialog.getByText('Novidades').isVisible()).toBe(true);
    // The notes are text: the tag shows as typed, nothing is parsed as markup.
    expect(await dialog.getByText('Bíblia <b>offline</b>').isVisible()).toBe(true);
    expect(await dialog.locator('b').count()).toBe(0);
    const download = dialog.getByRole('button', { name: 'Baixar atualização' });
    expect(await download.evaluate((button) => button === document.activeElement)).toBe(true);

    const [tab] = await Promise.all([browser.context.waitForEvent('page'), download.click()]);
    await tab.waitForLoadState('domcontentloaded');
    expect(tab.url()).toBe(`${fixture.url}/baixar/HinovaPro-0.5.0.exe`);
    expect(await tab.evaluate(() => window.opener)).toBeNull();
    await tab.close();

    await dialog.getByRole('button', { name: 'Depois' }).click();
    await dialog.waitFor({ state: 'detached' });
    await page.close();
  });

  it.each<[string, FixtureAnswer]>([
    ['an HTML page with status 200', { body: '<!doctype html><p>{"latestVersion":"9.0.0"}</p>', contentType: 'text/html' }],
    ['a server error', { status: 500, body: { latestVersion: '9.0.0' } }],
  ])('shows nothing for %s', async (_, failing) => {
    answer = failing;
    const page = await openBar();
    await page.waitForTimeout(500);
    expect(await page.getByRole('button', { name: /disponível/ }).count()).toBe(0);
    await page.close();
  });
});
