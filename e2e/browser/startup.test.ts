import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { resolve } from 'node:path';
import { iconNamesInFolder } from '../../scripts/lib/iconNames';
import { startBrowserRig, type BrowserRig } from './harness';

// The control window in a plain browser: the start-up overlay must leave on its own (there is
// no shell to answer), and every font the slides can name must come from the bundle itself.
describe('control window start-up in a browser', () => {
  let rig: BrowserRig;
  beforeAll(async () => {
    rig = await startBrowserRig();
  });
  afterAll(async () => {
    await rig?.close();
  });

  it('hands over after the minimum time and, with no backend known, draws the login screen', async () => {
    const page = await rig.browser.newPage({ viewport: { width: 1280, height: 800 } });
    await page.goto(`${rig.origin}/`);
    await page.getByTestId('startup-overlay').waitFor();
    const mountedAt = await page.evaluate(() => window.__hinovaMountedAt ?? 0);
    await page.getByTestId('startup-overlay').waitFor({ state: 'detached', timeout: 10_000 });
    const goneAt = await page.evaluate(() => Date.now());
    expect(goneAt - mountedAt).toBeGreaterThanOrEqual(3_000 + 650);
    expect(await page.getByTestId('login-screen').isVisible()).toBe(true);
    await page.close();
  });

  it('loads all nine families and the icon font from its own origin only', async () => {
    const page = await rig.browser.newPage();
    const foreign: string[] = [];
    page.on('request', (request) => {
      if (!request.url().startsWith(rig.origin)) foreign.push(request.url());
    });
    // The title bar's update check goes to the product site; here that is the page's own origin.
    await page.goto(`${rig.origin}/?site=${encodeURIComponent(rig.origin)}`);
    const faces = [
      '300 20px Poppins', '900 20px Poppins', '400 20px Inter', '900 20px Inter', '300 20px Montserrat',
      '700 20px Roboto', '800 20px "Open Sans"', '900 20px Lato', '600 20px SUSE', '900 20px Geist',
      '700 20px "Geist Mono"', '24px "Material Symbols Rounded"',
    ];
    const loaded = await page.evaluate(async (list) => {
      const result: Record<string, number> = {};
      // "ç" and "ã" sit in the latin subset; "ő" makes the latin-ext file load too.
      for (const face of list) result[face] = (await document.fonts.load(face, 'Projeção ő')).length;
      return result;
    }, faces);
    for (const face of faces) expect(loaded[face], face).toBeGreaterThan(0);
    expect(foreign).toEqual([]);
    await page.close();
  });

  it('draws every icon that the interface names as one glyph of the bundled icon font', async () => {
    const names = [...iconNamesInFolder(resolve(import.meta.dirname, '../../src')).keys()];
    expect(names.length).toBeGreaterThan(0);
    const page = await rig.browser.newPage();
    await page.goto(`${rig.origin}/`);
    // A ligature is one square glyph; a name the font lacks would be set as a row of letters.
    const widths = await page.evaluate(async (list) => {
      await document.fonts.load('24px "Material Symbols Rounded"', list.join(' '));
      const result: Record<string, number> = {};
      for (const name of list) {
        const span = document.createElement('span');
        span.className = 'material-symbols-rounded';
        span.style.fontSize = '24px';
        span.textContent = name;
        document.body.append(span);
        result[name] = span.getBoundingClientRect().width;
        span.remove();
      }
      return result;
    }, names);
    for (const name of names) expect(widths[name], name).toBeCloseTo(24, 0);
    await page.close();
  });
});
