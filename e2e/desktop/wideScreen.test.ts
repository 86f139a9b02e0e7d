// The wide screen on real monitors: run through scripts/with-monitors.sh 3 (Xorg with the dummy
// driver, openbox). Without three monitors the suite is skipped.
import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { startDesktopApp, type DesktopApp } from './harness';
import { closeThroughWindowManager, inControl, poll, readIn, xWindowsNamed, xprop } from './outputsSupport';
import { onMonitors2And3, SPAN_TITLE, spanHandle } from './wideScreenSupport';

const monitors = Number(process.env.HINOVA_MONITORS ?? 1);
const sideBySide = onMonitors2And3();

const spanWindow = (expected: { left: number; width: number }) =>
  poll(() => {
    const found = xWindowsNamed(SPAN_TITLE);
    return found.length === 1 && found[0].left === expected.left && found[0].width === expected.width ? found[0] : undefined;
  }, `a Tela Ampla em ${expected.left}+${expected.width}`);

/** Puts one lyrics slide on the air from the control window, with the theme changed by `theme`. */
const project = (app: DesktopApp, text: string, theme: Record<string, unknown> = {}) =>
  inControl(app.driver, `
    const [text, theme] = args;
    const outputs = window.__hinovaOutputs;
    outputs.setProjection({ id: 1, type: 'lyrics', title: 'Hino', artist: 'Coral', slides: [text] }, 0,
      { ...outputs.state().theme, transitionType: 'none', ...theme });
    return true;`, text, theme);

interface Glyph { ch: string; left: number; right: number; top: number; bottom: number }
interface Line { text: string; left: number; right: number; top: number; bottom: number }

/** Every drawn character of each slice, in page pixels (the slice clips them, the layout does not). */
const GLYPHS = `
  return [...document.querySelectorAll('[data-testid=fatia]')].map((box) => {
    const glyphs = [];
    const walker = document.createTreeWalker(box, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      for (let i = 0; i < node.data.length; i += 1) {
        if (!node.data[i].trim()) continue;
        const range = document.createRange();
        range.setStart(node, i);
        range.setEnd(node, i + 1);
        const r = range.getBoundingClientRect();
        if (r.width > 0) glyphs.push({ ch: node.data[i], left: r.left, right: r.right, top: r.top, bottom: r.bottom });
      }
    }
    return glyphs;
  });`;

/** Characters gathered into the lines they sit on, moved to desktop pixels. */
function desktopLines(glyphs: Glyph[], origin: { x: number; y: number }, ratio: number): Line[] {
  const lines: Line[] = [];
  for (const g of glyphs) {
    const box = { left: origin.x + g.left * ratio, right: origin.x + g.right * ratio, top: origin.y + g.top * ratio, bottom: origin.y + g.bottom * ratio };
    const line = lines.find((l) => Math.abs(l.top - box.top) < (box.bottom - box.top) / 2);
    if (!line) lines.push({ text: g.ch, ...box });
    else Object.assign(line, { text: line.text + g.ch, left: Math.min(line.left, box.left), right: Math.max(line.right, box.right), top: Math.min(line.top, box.top), bottom: Math.max(line.bottom, box.bottom) });
  }
  return lines.sort((a, b) => a.top - b.top);
}

/** A strip of the root window as one grey level per pixel (the mean of its three channels). */
function captureRoot(x: number, y: number, width: number): number[] {
  const folder = mkdtempSync(join(tmpdir(), 'hinova-captura-'));
  try {
    const file = join(folder, 'faixa.bgrx');
    execFileSync('gst-launch-1.0', [
      '-q', 'ximagesrc', 'use-damage=false', 'show-pointer=false', `startx=${x}`, `starty=${y}`, `endx=${x + width - 1}`, `endy=${y}`,
      'num-buffers=1', '!', 'videoconvert', '!', 'video/x-raw,format=BGRx', '!', 'filesink', `location=${file}`,
    ], { timeout: 20_000 });
    const bytes = readFileSync(file);
    return Array.from({ length: width }, (_, i) => (bytes[i * 4] + bytes[i * 4 + 1] + bytes[i * 4 + 2]) / 3);
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

describe.skipIf(monitors < 3)('the wide screen on three monitors', () => {
  let app: DesktopApp;
  beforeAll(async () => {
    app = await startDesktopApp();
    await app.waitForEvent((e) => e.window === 'splashscreen' && e.event === 'closed', 60_000);
  }, 90_000);
  afterAll(async () => {
    await app?.stop();
  });

  it('covers exactly monitors 2 and 3 with one undecorated window, leaving the control window active, and saves the file', async () => {
    const activeWindow = () => execFileSync('xprop', ['-root', '_NET_ACTIVE_WINDOW'], { encoding: 'utf8' });
    const activeBefore = activeWindow();
    await inControl(app.driver, `
      const { wideScreen } = window.__hinovaStore.getState().actions;
      await wideScreen.save(args[0]);
      wideScreen.turnOn();
      return true;`, sideBySide);
    const window = await spanWindow({ left: 1920, width: 3840 });
    expect(window).toMatchObject({ top: 0, height: 1080 });
    expect(xprop(window.id, '_MOTIF_WM_HINTS')).toMatch(/0x2, 0x0, 0x0/);
    expect(activeWindow()).toBe(activeBefore);

    const file = join(app.documents, 'HinovaPro', 'telas', 'tela-ampla.json');
    const saved = JSON.parse(readFileSync(file, 'utf8'));
    expect(saved.slices.map((s: { display: { x: number } }) => s.display.x)).toEqual([1920, 3840]);
    expect(readFileSync(file, 'utf8')).toBe(JSON.stringify(saved, null, 2));
  }, 60_000);

  it('draws a line crossing the seam at the same desktop place, with the same breaks, in both slices', async () => {
    const text = 'Grandioso és tu, Senhor meu Deus, quão grande és tu\nCanto a ti, Senhor, o teu poder';
    await project(app, text);
    const span = await poll(() => spanHandle(app.driver, `return [...document.querySelectorAll('[data-testid=fatia]')].filter((b) => b.textContent.includes('Grandioso')).length === 2;`), 'o slide nas duas fatias');
    await new Promise((r) => setTimeout(r, 500));
    const [window] = xWindowsNamed(SPAN_TITLE);
    const ratio = await readIn<number>(app.driver, span, 'return window.devicePixelRatio');
    const [first, second] = (await readIn<Glyph[][]>(app.driver, span, GLYPHS)).map((glyphs) => desktopLines(glyphs, { x: window.left, y: window.top }, ratio));
    expect(first.map((l) => l.text)).toEqual(second.map((l) => l.text));
    expect(first.length).toBeGreaterThanOrEqual(2);
    first.forEach((line, i) => {
      for (const edge of ['left', 'right', 'top', 'bottom'] as const) expect(Math.abs(line[edge] - second[i][edge]), `${line.text} ${edge}`).toBeLessThanOrEqual(1);
    });
    const seam = 3840;
    expect(first.some((l) => l.left < seam - 100 && l.right > seam + 100)).toBe(true);
  }, 60_000);

  it('fades a 200-px overlap so that the two projectors\' light sums to one across it', async () => {
    const overlap = 200;
    await inControl(app.driver, 'await window.__hinovaStore.getState().actions.wideScreen.save(args[0]); return true;', onMonitors2And3(overlap));
    await project(app, '', { backgroundColor: '#ffffff', shaderId: null, backgroundImage: null });
    await poll(() => spanHandle(app.driver, `const boxes = document.querySelectorAll('[data-testid=fatia]');
      return boxes.length === 2 && (boxes[1].getAttribute('style') ?? '').includes('gradient');`), 'a faixa na segunda fatia');
    await new Promise((r) => setTimeout(r, 1000));
    // Slice 1 shows canvas x 1720–1919 at desktop 3640–3839, slice 2 the same canvas at 3840–4039.
    const row = captureRoot(3840 - overlap, 300, 2 * overlap);
    const light = (level: number) => (level / 255) ** 2.2;
    const sums = Array.from({ length: overlap }, (_, k) => light(row[k]) + light(row[overlap + k]));
    const worst = Math.max(...sums.map((sum) => Math.abs(sum - 1)));
    console.log(`Tela Ampla, sobreposição de ${overlap} px: soma da luz ${Math.min(...sums).toFixed(3)}–${Math.max(...sums).toFixed(3)}`);
    expect(row[0]).toBeGreaterThan(240);
    expect(row[2 * overlap - 1]).toBeGreaterThan(240);
    expect(row[overlap - 1]).toBeLessThan(60);
    expect(worst).toBeLessThanOrEqual(0.05);
  }, 60_000);

  it('shrinks to monitor 2 when monitor 3 is unplugged, and the program keeps running', async () => {
    execFileSync('xrandr', ['--output', 'DUMMY2', '--off']);
    try {
      await spanWindow({ left: 1920, width: 1920 });
      expect(app.running()).toBe(true);
      expect(await inControl(app.driver, 'return window.__hinovaStore.getState().state.wideScreen.on')).toBe(true);
    } finally {
      execFileSync('xrandr', ['--output', 'DUMMY2', '--mode', '1920x1080_60', '--pos', '3840x0']);
    }
  }, 60_000);

  it('covers both monitors again once monitor 3 is back, and turns off when the window manager closes it', async () => {
    const window = await spanWindow({ left: 1920, width: 3840 });
    closeThroughWindowManager(window.id);
    // A script call made while the driver is still closing that window's page can cost the whole
    // session ("page crash or hang"): ask the control window only once the window is gone.
    await poll(() => (xWindowsNamed(SPAN_TITLE).length === 0 ? true : undefined), 'a janela da Tela Ampla fechada');
    await new Promise((r) => setTimeout(r, 500));
    await poll(async () => ((await inControl<boolean>(app.driver, 'return window.__hinovaStore.getState().state.wideScreen.on')) ? undefined : true), 'a Tela Ampla desligada');
  }, 60_000);
});

describe.skipIf(monitors < 3)('the wide-screen file at start', () => {
  // The control screen's code arrives a moment after the page: until then there is no store to read.
  const canvasWidth = (driver: Parameters<typeof inControl>[0]) =>
    inControl<number | null>(driver, 'return window.__hinovaStore?.getState().state.wideScreen.setup.canvas.width ?? null');

  it('lets a copied-in file win, and keeps a broken one aside', async () => {
    const first = await startDesktopApp();
    const home = first.home;
    const folder = join(first.documents, 'HinovaPro', 'telas');
    await first.stop({ keepHome: true });
    mkdirSync(folder, { recursive: true });
    writeFileSync(join(folder, 'tela-ampla.json'), JSON.stringify({ ...sideBySide, canvas: { width: 5360, height: 1080 } }));
    const copied = await startDesktopApp({ home });
    try {
      await poll(async () => ((await canvasWidth(copied.driver)) === 5360 ? true : undefined), 'o arquivo copiado em uso');
    } finally {
      await copied.stop({ keepHome: true });
    }
    writeFileSync(join(folder, 'tela-ampla.json'), '{"canvas": ');
    const broken = await startDesktopApp({ home });
    try {
      await poll(() => (existsSync(folder) && readFileSync(join(folder, 'tela-ampla.json'), 'utf8') === '{"canvas": ' ? true : undefined), 'o arquivo quebrado intacto');
      const kept = await poll(() => {
        const names = execFileSync('ls', [folder], { encoding: 'utf8' }).split('\n').filter((name) => name.endsWith('.invalido.json'));
        return names.length === 1 ? names[0] : undefined;
      }, 'a cópia do arquivo quebrado');
      expect(readFileSync(join(folder, kept), 'utf8')).toBe('{"canvas": ');
      await poll(async () => ((await canvasWidth(broken.driver)) === 5360 ? true : undefined), 'o arquivo anterior em uso');
    } finally {
      await broken.stop();
    }
  }, 120_000);
});
