// Output windows on real monitors: run through scripts/with-monitors.sh 3 (Xorg with the dummy
// driver, openbox). Without several monitors the suite is skipped.
import { execFileSync } from 'node:child_process';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { startDesktopApp, type DesktopApp } from './harness';
import { closeThroughWindowManager, inControl, outputHandle, poll, readIn, webProcesses, xprop, xWindowsNamed } from './outputsSupport';

const monitors = Number(process.env.HINOVA_MONITORS ?? 1);
const TITLE = 'HinovaPro Projetor';

const project = (driver: DesktopApp['driver'], slides: string[], index: number) =>
  inControl(driver, `
    const [slides, index] = args;
    const outputs = window.__hinovaOutputs;
    outputs.setProjection({ type: 'lyrics', title: 'Hino', artist: 'Coral', slides }, index, { ...outputs.state().theme, transitionType: 'none' });
    return true;`, slides, index);

const outputText = (driver: DesktopApp['driver'], handle: string) =>
  readIn<string>(driver, handle, 'return document.querySelector("[data-testid=aspect-box]")?.innerText ?? ""');

describe.skipIf(monitors < 3)('output windows on three monitors', () => {
  let app: DesktopApp;
  let stage: string;
  /** The page processes of the output windows, as they opened. */
  let outputProcesses: number[] = [];
  const slides = ['Primeira estrofe do hino', 'Segunda estrofe do hino', 'Terceira estrofe do hino'];

  beforeAll(async () => {
    app = await startDesktopApp();
    await app.waitForEvent((e) => e.window === 'main' && e.event === 'shown');
  }, 60_000);
  afterAll(async () => {
    await app?.stop();
  });

  it('opens "Palco" on monitor 2 borderless and full screen, following the slides, and gives the focus back', async () => {
    await app.waitForEvent((e) => e.window === 'splashscreen' && e.event === 'closed');
    await new Promise((r) => setTimeout(r, 500));
    const before = webProcesses(app.home);
    const ids = await inControl<string[]>(app.driver, `
      const listing = await window.__hinovaOutputs.listMonitors();
      window.__hinovaOutputs.activate(listing.records[1], 'stage');
      return listing.records.map((r) => r.id);`);
    expect(ids).toEqual(['DUMMY0', 'DUMMY1', 'DUMMY2']);

    const shown = await app.waitForEvent((e) => e.window === 'projector_DUMMY1' && e.event === 'shown');
    const [window] = await poll(() => {
      const found = xWindowsNamed(TITLE);
      return found.length === 1 && found[0].left === 1920 && found[0].width === 1920 ? found : undefined;
    }, 'a janela do projetor em tela cheia no monitor 2');
    expect(window).toMatchObject({ left: 1920, top: 0, width: 1920, height: 1080 });
    // The window can stand at the monitor's place and size before the window manager has
    // taken the full-screen request.
    await poll(() => (xprop(window.id, '_NET_WM_STATE').includes('_NET_WM_STATE_FULLSCREEN') ? true : undefined), 'a janela do projetor em tela cheia', 5_000);

    stage = await poll(() => outputHandle(app.driver, 'DUMMY1'), 'a página da saída');
    outputProcesses = webProcesses(app.home).filter((pid) => !before.includes(pid));
    expect(outputProcesses, 'a saída tem seu próprio processo de página').toHaveLength(1);
    expect(await readIn(app.driver, stage, 'return document.documentElement.dataset.role + ":" + document.querySelector("[data-kind]").dataset.kind')).toBe('output:stage');

    await project(app.driver, slides, 0);
    await poll(async () => ((await outputText(app.driver, stage)).includes(slides[0]) ? true : undefined), 'o primeiro slide na saída');
    await project(app.driver, slides, 1);
    await poll(async () => ((await outputText(app.driver, stage)).includes(slides[1]) ? true : undefined), 'o segundo slide na saída');

    const focused = await app.waitForEvent((e) => e.window === 'main' && e.event === 'focused' && e.t > shown.t, 10_000);
    expect(focused.t - shown.t).toBeGreaterThan(2000);
    expect(focused.t - shown.t).toBeLessThan(6000);
  }, 90_000);

  it('"Atualizar" with another kind keeps the same window', async () => {
    const before = app.events().filter((e) => e.window === 'projector_DUMMY1' && e.event === 'shown').length;
    await inControl(app.driver, `
      const outputs = window.__hinovaOutputs;
      outputs.activate(outputs.state().monitors.records[1], 'main');
      return true;`);
    await poll(async () => ((await readIn<string>(app.driver, stage, 'return document.querySelector("[data-kind]").dataset.kind')) === 'main' ? true : undefined), 'o novo tipo na saída');
    await new Promise((r) => setTimeout(r, 1000));
    expect(app.events().filter((e) => e.window === 'projector_DUMMY1' && e.event === 'shown').length).toBe(before);
    expect(xWindowsNamed(TITLE)).toHaveLength(1);
  }, 30_000);

  it('a reload of the control window never blanks the projector and takes it back', async () => {
    await app.driver.navigate().refresh();
    await poll(() => inControl<boolean>(app.driver, 'return !!window.__hinovaOutputs && "DUMMY1" in window.__hinovaOutputs.state().outputs').then((v) => v || undefined), 'a saída retomada');
    await new Promise((r) => setTimeout(r, 1000));
    expect(await outputText(app.driver, stage)).toContain(slides[1]);
    expect(xWindowsNamed(TITLE)).toHaveLength(1);

    await project(app.driver, slides, 2);
    await poll(async () => ((await outputText(app.driver, stage)).includes(slides[2]) ? true : undefined), 'o slide seguinte depois do recarregamento');

  }, 60_000);

  it('unplugging a monitor closes only its output, and reopening catches up at once', async () => {
    await inControl(app.driver, `
      const outputs = window.__hinovaOutputs;
      const listing = await outputs.listMonitors();
      outputs.activate(listing.records[2], 'main');
      return true;`);
    await poll(() => (xWindowsNamed(TITLE).length === 2 ? true : undefined), 'duas janelas de projetor');
    const third = await poll(() => outputHandle(app.driver, 'DUMMY2'), 'a página da terceira saída');
    await poll(async () => ((await outputText(app.driver, third)).includes(slides[2]) ? true : undefined), 'o slide atual na nova saída');
    expect(webProcesses(app.home).length, 'um processo de página por janela').toBeGreaterThanOrEqual(3);

    execFileSync('xrandr', ['--output', 'DUMMY2', '--off']);
    try {
      await poll(() => (xWindowsNamed(TITLE).length === 1 ? true : undefined), 'só uma janela de projetor');
      const open = await inControl<string[]>(app.driver, 'return Object.keys(window.__hinovaOutputs.state().outputs)');
      expect(open).toEqual(['DUMMY1']);
      expect(app.running()).toBe(true);

      await project(app.driver, slides, 0);
      await poll(async () => ((await outputText(app.driver, stage)).includes(slides[0]) ? true : undefined), 'a saída restante segue');
    } finally {
      // The next tests need the third monitor back, whatever happened here.
      execFileSync('xrandr', ['--output', 'DUMMY2', '--mode', '1920x1080_60', '--pos', '3840x0']);
    }
  }, 60_000);

  it('closing an output through the window manager drops it from the open outputs', async () => {
    // Only the window this activation opens: after the unplug above another of the program's
    // windows (the control window) may also sit at that position, and closing it ends the program.
    const before = new Set(xWindowsNamed(TITLE).map((w) => w.id));
    await inControl(app.driver, `
      const outputs = window.__hinovaOutputs;
      outputs.activate((await outputs.listMonitors()).records[2], 'main');
      return true;`);
    const window = await poll(() => xWindowsNamed(TITLE).find((w) => w.left === 3840 && !before.has(w.id)), 'a janela no monitor 3');
    closeThroughWindowManager(window.id);
    await poll(() => inControl<string>(app.driver, 'return Object.keys(window.__hinovaOutputs.state().outputs).join()').then((v) => (v === 'DUMMY1' ? v : undefined)), 'a saída fechada fora da lista');
    expect(app.running()).toBe(true);
  }, 30_000);

  // Last: WebDriver loses its session with the control page's process.
  it('a crashed control page is loaded again and the projector keeps its window and its page', async () => {
    const control = webProcesses(app.home).filter((pid) => !outputProcesses.includes(pid));
    const outputs = webProcesses(app.home).filter((pid) => outputProcesses.includes(pid));
    expect(control.length).toBeGreaterThan(0);
    for (const pid of control) {
      try {
        process.kill(pid, 'SIGKILL');
      } catch {
        // The page process of an output closed by an earlier test may be gone already.
      }
    }
    const reloaded = await poll(() => {
      const fresh = webProcesses(app.home).filter((pid) => !outputProcesses.includes(pid) && !control.includes(pid));
      return fresh.length > 0 ? fresh : undefined;
    }, 'um novo processo para a página de controle', 30_000);
    expect(reloaded.length).toBeGreaterThan(0);
    await new Promise((r) => setTimeout(r, 3000));
    expect(app.running()).toBe(true);
    expect(webProcesses(app.home).filter((pid) => outputProcesses.includes(pid))).toEqual(outputs);
    expect(xWindowsNamed(TITLE)).toMatchObject([{ left: 1920, width: 1920 }]);
  }, 60_000);
});
