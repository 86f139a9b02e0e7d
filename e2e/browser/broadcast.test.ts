import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { launchChromium } from '../../scripts/lib/browser.mjs';
import { broadcastStateText } from '../../src/model/broadcastState';
import { buildBroadcastState, type BroadcastItem } from '../../src/live/broadcastState';
import { emptyLayoutStore, layoutForOutput } from '../../src/render/layoutStore';
import { defaultTheme } from '../../src/model/theme';
import { startBroadcastLink, type BroadcastLinkRig } from './broadcastLink';

// The broadcast page as OBS sees it: Chromium at 1920 × 1080 on "/saida" of the host's real
// server, fed by publishes as the control window makes them.
describe('broadcast page over the link', () => {
  let link: BroadcastLinkRig;
  let browser: Awaited<ReturnType<typeof launchChromium>>;
  let page: Page;

  const song: BroadcastItem = { type: 'lyrics', title: 'Grande é o Senhor', artist: 'Adhemar', tone: 'G', slides: ['Grande é o Senhor', 'Na cidade do nosso Deus', 'Aleluia ao Rei'] };
  // The theme's animated background and colour must never reach the page.
  const theme = { ...defaultTheme(), shaderId: 'mesh-gradient', backgroundColor: '#ff0000' };
  const state = (slideIndex: number, clearText = false) =>
    broadcastStateText(buildBroadcastState({ item: song, slideIndex, theme, layout: layoutForOutput(emptyLayoutStore(), 'obs'), isLive: true, clearText }));

  // Publishes, then returns how long the page took to show (or drop) `text`, timed in the page.
  async function publishAndTime(stateText: string, text: string, present: boolean): Promise<number> {
    await page.evaluate(({ text, present }) => {
      const shows = () => document.body.innerText.includes(text) === present;
      window.__broadcastSeen = new Promise<number>((done) => {
        const observer = new MutationObserver(() => {
          if (shows()) {
            observer.disconnect();
            done(Date.now());
          }
        });
        observer.observe(document.body, { subtree: true, childList: true, characterData: true });
      });
    }, { text, present });
    const sentAt = Date.now();
    await link.publish(stateText);
    const seenAt = await page.evaluate(() => window.__broadcastSeen!);
    return seenAt - sentAt;
  }

  beforeAll(async () => {
    link = await startBroadcastLink();
    browser = await launchChromium();  // 1920 × 1080, as an OBS browser source is set up
    page = await browser.context.newPage();
    await page.goto(`${link.origin}/saida`);
  });

  afterAll(async () => {
    await browser?.close();
    await link?.close();
  });

  it('draws nothing before the first state, then follows every publish within 250 ms', async () => {
    await page.waitForTimeout(400);  // several polls answered 204
    expect(await page.locator('[data-testid="broadcast-surface"]').count()).toBe(0);
    const delays: number[] = [];
    for (const [index, text] of song.slides!.entries()) delays.push(await publishAndTime(state(index), text as string, true));
    console.log(`atraso publicar → página (ms): ${delays.join(', ')}`);
    for (const delay of delays) expect(delay).toBeLessThan(250);
  });

  it('empties the text at the next poll when text is cleared', async () => {
    const delay = await publishAndTime(state(2, true), 'Aleluia ao Rei', false);
    console.log(`atraso limpar texto → página (ms): ${delay}`);
    expect(delay).toBeLessThan(250);
    expect(await page.locator('[data-testid="broadcast-surface"]').count()).toBe(1);
  });

  it('stays transparent everywhere but the text, whatever another style sheet says', async () => {
    await publishAndTime(state(0), 'Grande é o Senhor', true);
    await page.addStyleTag({ content: 'html, body, #root { background: #00ff00; margin: 40px; overflow: scroll; }' });
    const styles = await page.evaluate(() =>
      ['html', 'body', '#root'].map((selector) => {
        const style = getComputedStyle(document.querySelector(selector)!);
        return [style.backgroundColor, style.margin, style.overflow].join(' | ');
      }),
    );
    expect(styles).toEqual(Array(3).fill('rgba(0, 0, 0, 0) | 0px | hidden'));

    // Decode the screenshot in the browser itself and read the alpha channel.
    const png = (await page.screenshot({ omitBackground: true })).toString('base64');
    const alpha = await page.evaluate(async (data) => {
      const bitmap = await createImageBitmap(await (await fetch(`data:image/png;base64,${data}`)).blob());
      const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
      const context = canvas.getContext('2d')!;
      context.drawImage(bitmap, 0, 0);
      const pixels = context.getImageData(0, 0, bitmap.width, bitmap.height).data;
      let opaqueAbove = 0;  // the top two thirds hold no layer of the live layout
      let opaqueText = 0;   // the text box, 68 % to 95 % of the height
      for (let y = 0; y < bitmap.height; y++) {
        for (let x = 0; x < bitmap.width; x++) {
          const a = pixels[(y * bitmap.width + x) * 4 + 3];
          if (y < bitmap.height * 0.66 && a !== 0) opaqueAbove++;
          if (y > bitmap.height * 0.68 && y < bitmap.height * 0.95 && a > 0) opaqueText++;
        }
      }
      return { width: bitmap.width, height: bitmap.height, opaqueAbove, opaqueText };
    }, png);
    expect(alpha).toMatchObject({ width: 1920, height: 1080, opaqueAbove: 0 });
    expect(alpha.opaqueText).toBeGreaterThan(1000);
  });
});

declare global {
  interface Window {
    __broadcastSeen?: Promise<number>;
  }
}
