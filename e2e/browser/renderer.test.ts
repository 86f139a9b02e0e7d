import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { launchChromium, startDevServer } from '../../scripts/lib/browser.mjs';
import type { HarnessSpec } from './renderer/harness';

// The slide renderer in real Chromium: built-in layouts drawn at projector and thumbnail size,
// checked through DOM geometry, and one animated background drawn by SwiftShader.
describe('slide renderer in a browser', () => {
  let server: Awaited<ReturnType<typeof startDevServer>>;
  let browser: Awaited<ReturnType<typeof launchChromium>>;
  let page: Page;

  beforeAll(async () => {
    server = await startDevServer();
    browser = await launchChromium();
    page = await browser.context.newPage();
    await page.goto(`${server.origin}/e2e/browser/renderer/harness.html`);
    await page.waitForFunction(() => 'renderHarness' in window, undefined, { timeout: 60_000 });
  });

  afterAll(async () => {
    await browser?.close();
    await server?.close();
  });

  const show = (spec: HarnessSpec) => page.evaluate((s) => window.renderHarness.show(s), spec);
  const px = (selector: string, property: string) =>
    page.$eval(selector, (element, name) => parseFloat(getComputedStyle(element).getPropertyValue(name)), property);
  // Layout snaps positions to 1/64 px, so boxes are compared to a tenth of a pixel.
  const box = (selector: string) => page.$eval(selector, (element) => {
    const rect = element.getBoundingClientRect();
    const tenth = (n: number) => Math.round(n * 10) / 10;
    return { x: tenth(rect.x), y: tenth(rect.y), width: tenth(rect.width), height: tenth(rect.height) };
  });

  const song: HarnessSpec['data'] = {
    content: 'Grande é o Senhor\ne mui digno de louvor', nextContent: 'Na cidade do nosso Deus',
    title: 'Grande é o Senhor', artist: 'Adhemar de Campos', tone: 'G', slideIndex: 0, totalSlides: 4,
  };

  it('scales the audience layout by exactly one sixth from 1920 to 320 pixels', async () => {
    await show({ layoutId: 'builtin-auditorio', data: song, width: 1920, height: 1080 });
    const large = { text: await px('[data-slide-text]', 'font-size'), footer: await px('[data-layer-id="rodape-musica"] [data-layer-text]', 'font-size') };
    const footer = await box('[data-layer-id="rodape-musica"]');
    await show({ layoutId: 'builtin-auditorio', data: song, width: 320, height: 180 });
    const small = { text: await px('[data-slide-text]', 'font-size'), footer: await px('[data-layer-id="rodape-musica"] [data-layer-text]', 'font-size') };
    expect(large).toEqual({ text: 48, footer: 24 });
    expect(small.text).toBeCloseTo(8, 5);
    expect(small.footer).toBeCloseTo(4, 5);
    expect(footer).toMatchObject({ x: 57.6, y: 1004.4, width: 1344 });
    expect(await page.textContent('[data-layer-id="rodape-musica"]')).toBe('Grande é o Senhor  |  Adhemar de Campos');
  });

  it('draws the stage labels, clock and key, and shrinks a long text into its box', async () => {
    const long = Array.from({ length: 8 }, (_, i) => `Linha ${i + 1} de um louvor bem comprido para o palco`).join('\n');
    await show({ layoutId: 'builtin-stage', data: { ...song, content: long }, width: 1920, height: 1080 });
    expect(await page.textContent('[data-layer-id="lbl-atual"]')).toBe('ATUAL');
    expect(await page.textContent('[data-layer-id="lbl-proximo"]')).toBe('PRÓXIMO');
    expect(await page.textContent('[data-layer-id="hora"]')).toMatch(/^\d{2}:\d{2}:\d{2}$/);
    expect(await page.textContent('[data-layer-id="tom"]')).toBe('G');
    expect(await box('[data-layer-id="atual"]')).toMatchObject({ x: 76.8, y: 108, width: 1766.4 });

    const size = await px('[data-layer-id="atual"] [data-layer-text]', 'font-size');
    expect(size).toBeLessThan(84);
    expect(size).toBeGreaterThanOrEqual(84 * 0.4);
    const text = await box('[data-layer-id="atual"] [data-layer-text]');
    expect(text.height).toBeLessThanOrEqual(0.47 * 1080);

    await show({ layoutId: 'builtin-stage', data: { ...song, tone: '' }, width: 1920, height: 1080 });
    expect(await page.$('[data-layer-id="tom"]')).toBeNull();
    expect(await page.$('[data-layer-id="lbl-tom"]')).toBeNull();
  });

  it('draws a Bible slide with its reference and a picture slide without the theme background', async () => {
    const bible = { content: '16. Porque Deus amou o mundo de tal maneira', title: 'João 3', artist: 'NVI', reference: 'João - 3.16' };
    await show({ layoutId: 'builtin-auditorio', data: bible, width: 1920, height: 1080, theme: { backgroundColor: '#123456' } });
    expect(await page.textContent('[data-slide-reference]')).toBe('João - 3.16');
    expect(await px('[data-slide-reference]', 'font-size')).toBeCloseTo(48 * 0.6, 5);
    const text = await box('[data-slide-text]');
    const reference = await box('[data-slide-reference]');
    expect(reference.y - (text.y + text.height)).toBeCloseTo(0.02 * 1920, 0);
    expect(await page.$('[data-layer-id="rodape-musica"]')).toBeNull();

    const picture: HarnessSpec['data'] = { content: { type: 'image', url: '/icon-512x512.png', name: 'Logo' }, title: 'Avisos' };
    await show({ layoutId: 'builtin-auditorio', data: picture, width: 1920, height: 1080, theme: { backgroundColor: '#123456' } });
    expect(await page.$('[data-background]')).toBeNull();
    expect(await box('img[alt="Logo"]')).toEqual({ x: 0, y: 0, width: 1920, height: 1080 });
    await show({ layoutId: 'builtin-transmissao', data: picture, width: 1920, height: 1080 });
    expect(await page.$$('[data-layer-id]')).toHaveLength(1);
    expect(await page.textContent('[data-layer-id="titulo"]')).toBe('AVISOS');
  });

  it('lets the lower third vanish with empty text and keeps the chroma green', async () => {
    await show({ layoutId: 'builtin-transmissao', data: { ...song, content: '' }, width: 1920, height: 1080 });
    for (const id of ['caixa', 'barra', 'texto']) expect(await page.$(`[data-layer-id="${id}"]`)).toBeNull();
    expect(await page.textContent('[data-layer-id="titulo"]')).toBe('GRANDE É O SENHOR • ADHEMAR DE CAMPOS');
    expect(await page.$eval('[data-background="color"]', (element) => getComputedStyle(element).backgroundColor)).toBe('rgb(0, 255, 0)');
  });

  it('outlines the broadcast text under its fill on a transparent surface', async () => {
    for (const [width, stroke] of [[1920, 6], [320, 1]] as const) {
      await show({ layoutId: 'builtin-live', data: song, width, height: (width * 9) / 16, transparent: true });
      expect(await px('[data-layer-id="letra"] [data-layer-text]', '-webkit-text-stroke-width')).toBeCloseTo(stroke, 5);
      expect(await page.$eval('[data-layer-id="letra"] [data-layer-text]', (element) => getComputedStyle(element).paintOrder)).toMatch(/^stroke( fill)?$/);
    }
    expect(await page.$eval('[data-testid="slide-surface"]', (element) => getComputedStyle(element).backgroundColor)).toBe('rgba(0, 0, 0, 0)');
    expect(await page.$('[data-background]')).toBeNull();
  });

  // A surface made while a long slide is already on it must show that slide fitted from its
  // first painted frame, whatever moment it is made at and however it gets its size.
  const lines = (count: number, words: string) => Array.from({ length: count }, (_, i) => `${words} ${i + 1}`).join('\n');
  const verses = Array.from({ length: 14 }, (_, i) => `${i + 1}. E o Verbo se fez carne e habitou entre nós, cheio de graça e de verdade, e vimos a sua glória`).join('\n');
  const slideText = '[data-slide-text]';
  const stageText = '[data-layer-id="atual"] [data-layer-text]';
  const firstDraws: { name: string; spec: HarnessSpec; text: string; base: number; floor?: boolean; options?: { hiddenFirst?: boolean; keep?: boolean }; before?: HarnessSpec }[] = [
    { name: 'a new projector with a sixty-line slide', spec: { layoutId: 'builtin-auditorio', data: { content: lines(60, 'Santo, santo, santo') }, width: 1280, height: 720, mode: 'live' }, text: slideText, base: 32, floor: true },
    { name: 'a new projector with a fourteen-verse Bible slide', spec: { layoutId: 'builtin-auditorio', data: { content: verses, title: 'João 1', reference: 'João - 1-1-14' }, width: 1920, height: 1080, mode: 'live' }, text: slideText, base: 48 },
    { name: 'a new thumbnail of a nine-line slide at size 96', spec: { layoutId: 'builtin-auditorio', data: { content: lines(9, 'Aleluia') }, width: 320, height: 180, mode: 'thumb', theme: { fontSize: 96 } }, text: slideText, base: 16 },
    { name: 'a projector made at size 0 and then shown', spec: { layoutId: 'builtin-auditorio', data: { content: lines(20, 'Grande é o Senhor') }, width: 1280, height: 720, mode: 'live' }, text: slideText, base: 32, options: { hiddenFirst: true } },
    { name: 'a stage display made at size 0 and then shown', spec: { layoutId: 'builtin-stage', data: { content: lines(12, 'Grande é o Senhor e mui digno') }, width: 1920, height: 1080, mode: 'live' }, text: stageText, base: 84, options: { hiddenFirst: true } },
    {
      name: 'an output switched from "Apenas Fundo" to the audience layout',
      before: { layoutId: 'builtin-background', data: { content: lines(20, 'Grande é o Senhor') }, width: 1920, height: 1080, mode: 'live' },
      spec: { layoutId: 'builtin-auditorio', data: { content: lines(20, 'Grande é o Senhor') }, width: 1920, height: 1080, mode: 'live' },
      text: slideText, base: 48, options: { keep: true },
    },
  ];

  it.each(firstDraws)('fits $name from its first frame', async ({ spec, text, base, floor, options, before }) => {
    if (before) await show(before);
    const samples = await page.evaluate(([s, o]) => window.renderHarness.firstDraw(s, o), [spec, { text, ...options }] as const);
    // How far the text (and the reference line under it) reaches past its padded box.
    const fitted = await page.$eval(text, (element) => {
      const box = element.closest<HTMLElement>('[data-slide-layer]') ?? element.parentElement!;
      const style = getComputedStyle(box);
      const outer = box.getBoundingClientRect();
      const top = outer.top + parseFloat(style.paddingTop);
      const bottom = outer.bottom - parseFloat(style.paddingBottom);
      const parts = [element, box.querySelector('[data-slide-reference]')].filter((part): part is Element => part !== null);
      const rects = parts.map((part) => part.getBoundingClientRect());
      return {
        fontSize: parseFloat(getComputedStyle(element).fontSize),
        overflow: Math.max(top - Math.min(...rects.map((r) => r.top)), Math.max(...rects.map((r) => r.bottom)) - bottom),
      };
    });
    if (floor) {
      expect(fitted.fontSize).toBeCloseTo(base * 0.4, 3);
    } else {
      expect(fitted.fontSize).toBeLessThan(base);
      expect(fitted.fontSize).toBeGreaterThan(base * 0.4);
      expect(fitted.overflow).toBeLessThanOrEqual(0.5);
    }
    expect(samples.length).toBeGreaterThan(0);
    // No frame paints the text at a size other than its fit (the base size first, above all).
    expect(samples.filter((sample) => sample.visible).map((sample) => sample.fontSize)).toEqual(
      samples.filter((sample) => sample.visible).map(() => fitted.fontSize),
    );
    expect(samples.at(-1)?.visible).toBe(true);
  });

  it('remembers fits: a return to a slide and the same slide on a new surface make no trial layouts', async () => {
    const layoutsFor = async (spec: HarnessSpec, fresh: boolean) => {
      await page.evaluate(() => window.renderHarness.takeFitLayouts());
      if (fresh) await page.evaluate((s) => window.renderHarness.firstDraw(s, { text: '[data-slide-text]' }), spec);
      else await show(spec);
      return page.evaluate(() => window.renderHarness.takeFitLayouts());
    };
    const slide = (content: string): HarnessSpec => ({ layoutId: 'builtin-auditorio', data: { content }, width: 1280, height: 720, theme: { fontSize: 120 } });
    const first = slide(lines(6, 'Quão grande és tu, Senhor meu Deus'));
    const second = slide(lines(6, 'Então minha alma canta a ti, Senhor'));
    expect(await layoutsFor(first, true)).toBeGreaterThan(1);
    const size = await px('[data-slide-text]', 'font-size');
    expect(await layoutsFor(second, false)).toBeGreaterThan(1);
    expect(await layoutsFor(first, false)).toBe(0);
    expect(await px('[data-slide-text]', 'font-size')).toBe(size);
    // A new surface learns its box with the text left out of the layout, then remembers.
    expect(await layoutsFor(first, true)).toBe(0);
    expect(await px('[data-slide-text]', 'font-size')).toBe(size);
  });

  it('fits each slide of a change in the same box to the size a plain search finds, within one step', async () => {
    // Slides that shrink, one that fits as it is, and Bible slides whose reference line takes room.
    const changes: HarnessSpec['data'][] = [
      { content: lines(6, 'Quão grande és tu, Senhor meu Deus') },
      { content: lines(9, 'Então minha alma canta a ti') },
      { content: 'Santo' },
      { content: lines(7, 'Porque Deus amou o mundo de tal maneira'), title: 'João 3', reference: 'João - 3-16' },
      { content: lines(8, 'que deu o seu Filho unigênito'), title: 'João 3', reference: 'João - 3-16-17' },
      { content: lines(5, 'Grande é o Senhor e mui digno de louvor') },
    ];
    for (const data of changes) {
      await show({ layoutId: 'builtin-auditorio', data, width: 1920, height: 1080, theme: { fontSize: 120 } });
      // The rule itself, in the page: the largest of eight halvings between 0.4 and 1 at which the
      // text fits its room, less 3 %; the layout pixel is one CSS pixel at 1920 wide.
      const { shown, plain } = await page.$eval(slideText, (element) => {
        const text = element as HTMLElement;
        const box = text.closest<HTMLElement>('[data-slide-layer]')!;
        const shown = parseFloat(getComputedStyle(text).fontSize) / 120;
        const fitsAt = (factor: number) => {
          text.style.fontSize = `${120 * factor}px`;
          const style = getComputedStyle(box);
          const line = box.querySelector<HTMLElement>('[data-slide-reference]');
          const reference = line ? line.offsetHeight + parseFloat(getComputedStyle(line).marginTop) : 0;
          return text.offsetHeight <= box.clientHeight - parseFloat(style.paddingTop) - parseFloat(style.paddingBottom) - reference;
        };
        let plain = 1;
        if (!fitsAt(1)) {
          let [low, high, best] = [0.4, 1, 0.4];
          for (let step = 0; step < 8; step += 1) {
            const middle = (low + high) / 2;
            if (fitsAt(middle)) [best, low] = [middle, middle];
            else high = middle;
          }
          plain = Math.max(0.4, 0.97 * best);
        }
        text.style.fontSize = `${120 * shown}px`;
        return { shown, plain };
      });
      expect(Math.abs(shown - plain), data.content as string).toBeLessThanOrEqual((0.97 * 0.6) / 256 + 1e-6);
    }
  });

  it('draws an animated background with non-black pixels', async () => {
    await show({
      layoutId: 'builtin-background', data: {}, width: 640, height: 360, mode: 'live',
      theme: { shaderId: 'mesh-gradient', shaderProps: { colorCount: 2, color1: '#ff0000', color2: '#0000ff', speed: 1 } },
    });
    await page.waitForSelector('[data-animated-background] canvas', { timeout: 30_000 });
    await page.waitForTimeout(500);
    const shot = await page.screenshot({ clip: { x: 0, y: 0, width: 640, height: 360 } });
    const bright = await page.evaluate(async (dataUrl) => {
      const image = new Image();
      image.src = dataUrl;
      await image.decode();
      const canvas = document.createElement('canvas');
      canvas.width = image.width;
      canvas.height = image.height;
      const context = canvas.getContext('2d')!;
      context.drawImage(image, 0, 0);
      const pixels = context.getImageData(0, 0, canvas.width, canvas.height).data;
      let lit = 0;
      for (let i = 0; i < pixels.length; i += 4) if (pixels[i] + pixels[i + 1] + pixels[i + 2] > 60) lit += 1;
      return lit / (pixels.length / 4);
    }, `data:image/png;base64,${shot.toString('base64')}`);
    expect(bright).toBeGreaterThan(0.5);
  });
});
