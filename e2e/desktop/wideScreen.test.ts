// The wide screen on real monitors: run through scripts/with-monitors.sh 3 (Xorg with the dummy
// driver, openbox). Without three monitors the suite is skipped.
import { execFileSync } from 'node:child_process';
import { existsSync, readFileSync, writeFileSync, mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { startDesktopApp, type DesktopApp } from './harness';
import { inControl, poll, xWindowsNamed, xprop } from './outputsSupport';

const monitors = Number(process.env.HINOVA_MONITORS ?? 1);
const TITLE = 'HinovaPro Tela Ampla';

/** Two 1920 × 1080 slices side by side on monitors 2 and 3, as "Montar lado a lado" makes them. */
const sideBySide = {
  canvas: { width: 3840, height: 1080 },
  outputType: 'main',
  slices: [1920, 3840].map((x, i) => ({
    id: `slice-teste${i}`, name: `Tela ${i + 1}`, monitorName: `DUMMY${i + 1}`,
    source: { x: i * 1920, y: 0, w: 1920, h: 1080 }, display: { x, y: 0, w: 1920, h: 1080 },
  })),
};

const spanWindow = (expected: { left: number; width: number }) =>
  poll(() => {
    const found = xWindowsNamed(TITLE);
    return found.length === 1 && found[0].left === expected.left && found[0].width === expected.width ? found[0] : undefined;
  }, `a Tela Ampla em ${expected.left}+${expected.width}`);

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
    execFileSync('xdotool', ['windowclose', String(Number(window.id))]);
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
