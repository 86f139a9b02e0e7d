import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { startBrowserRig, type BrowserRig } from './harness';

// The span page in Chromium at a device pixel ratio of 1.5, fed frames on the projector channel
// as the control window sends them. What is checked is what the audience would see: where each
// slice lands, where a pinned slice's corners go, and the light across a blend band.
const RATIO = 1.5;
const white = { id: 'branco', name: 'Branco', isBuiltIn: false, background: { source: 'color', color: '#ffffff' }, layers: [] };
const theme = { backgroundColor: '#000000', textColor: '#ffffff', transitionType: 'none' };

type SliceInput = { id: string; name: string; source: object; display: object; blend?: object; corners?: object };

function spanFrame(slices: SliceInput[], { isLive = true, testPattern = false } = {}) {
  return {
    type: 'main', theme, content: '', nextContent: '', reference: '', isLive, layout: white, slideIndex: 0, totalSlides: 1,
    bgVideoState: {}, testPattern, screenSetup: { canvas: { width: 3840, height: 1080 }, outputType: 'main', slices },
  };
}

const side = (id: string, x: number, extra: Partial<SliceInput> = {}): SliceInput => ({
  id, name: id, source: { x, y: 0, w: 1920, h: 1080 }, display: { x, y: 0, w: 1920, h: 1080 }, ...extra,
});

describe('the span page', () => {
  let rig: BrowserRig;
  let page: Page;
  beforeAll(async () => {
    rig = await startBrowserRig();
    page = await rig.browser.newPage({ viewport: { width: 3840 / RATIO, height: 1080 / RATIO }, deviceScaleFactor: RATIO });
    await page.goto(`${rig.origin}/?projector=true&outputId=span&span=true`);
    await page.getByTestId('tela-ampla').waitFor();
  });
  afterAll(async () => {
    await rig?.close();
  });

  const send = (frame: object) =>
    page.evaluate((frame) => {
      const channel = new BroadcastChannel('hinovapro_projector');
      channel.postMessage({ type: 'UPDATE_MULTI', outputs: { span: frame } });
      channel.close();
    }, frame);

  it('places each slice at its display divided by the device pixel ratio', async () => {
    await send(spanFrame([side('a', 0), side('b', 1920)]));
    const slices = page.getByTestId('fatia');
    await expect.poll(() => slices.count()).toBe(2);
    const boxes = await slices.evaluateAll((all) => all.map((el) => el.getBoundingClientRect()).map((r) => [r.x, r.y, r.width, r.height]));
    expect(boxes).toEqual([[0, 0, 1280, 720], [1280, 0, 1280, 720]]);
  });

  it('sends a pinned slice\'s corners to their pinned places within half a pixel', async () => {
    const corners = [{ x: 60, y: 30 }, { x: -90, y: 15 }, { x: -30, y: -45 }, { x: 45, y: -6 }];
    await send(spanFrame([side('a', 0, { corners })]));
    const found = await page.getByTestId('fatia').first().evaluate((box) => {
      const { offsetWidth: w, offsetHeight: h } = box as HTMLElement;
      return [[0, 0], [w, 0], [w, h], [0, h]].map(([x, y]) => {
        const marker = document.createElement('div');
        marker.style.cssText = `position:absolute;left:${x}px;top:${y}px;width:0;height:0`;
        box.appendChild(marker);
        const r = marker.getBoundingClientRect();
        marker.remove();
        return [r.x, r.y];
      });
    });
    const expected = [[0, 0], [1280, 0], [1280, 720], [0, 720]].map(([x, y], i) => [x + corners[i].x / RATIO, y + corners[i].y / RATIO]);
    found.forEach(([x, y], i) => {
      expect(Math.abs(x - expected[i][0])).toBeLessThan(0.5);
      expect(Math.abs(y - expected[i][1])).toBeLessThan(0.5);
    });
  });

  it('fades a 200-px band at gamma 2.2 through the 17 stops', async () => {
    await send(spanFrame([side('a', 0, { blend: { left: 200, right: 0, top: 0, bottom: 0, gamma: 2.2 } })]));
    await page.waitForTimeout(300);
    const shot = await page.screenshot({ clip: { x: 0, y: 300, width: 200 / RATIO + 4, height: 2 } });
    // The picture is decoded in the page itself: the red channel of its first row, device pixels.
    const row = await page.evaluate(async (base64) => {
      const bitmap = await createImageBitmap(await (await fetch(`data:image/png;base64,${base64}`)).blob());
      const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
      const context = canvas.getContext('2d')!;
      context.drawImage(bitmap, 0, 0);
      return Array.from(context.getImageData(0, 0, bitmap.width, 1).data.filter((_, i) => i % 4 === 0));
    }, shot.toString('base64'));
    const png = { width: row.length };
    const level = (x: number) => row[x];
    for (let i = 0; i < 16; i++) {
      const t = i / 16;
      const s = t * t * (3 - 2 * t);
      const x = Math.min(png.width - 1, Math.round(t * 200));
      expect(Math.abs(level(x) - 255 * s ** (1 / 2.2)), `stop ${i}`).toBeLessThanOrEqual(3);
    }
    expect(level(png.width - 1)).toBe(255);
  });

  it('draws the test pattern while the output is not live', async () => {
    await send(spanFrame([side('a', 0)], { isLive: false, testPattern: true }));
    await page.getByTestId('padrao-de-teste').first().waitFor();
    await send(spanFrame([side('a', 0)], { isLive: false }));
    await page.getByTestId('padrao-de-teste').waitFor({ state: 'detached' });
  });
});
