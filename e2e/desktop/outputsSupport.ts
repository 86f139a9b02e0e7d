// What the output-window tests read outside the program: the X server's own view of the
// windows (xwininfo, xprop, xrandr) and the program's output windows through WebDriver.
import { execFileSync } from 'node:child_process';
import type { WebDriver } from 'selenium-webdriver';
import { waitFor } from './harness';

export interface XWindow {
  id: string;
  left: number;
  top: number;
  width: number;
  height: number;
}

/**
 * The X server's window tree. xwininfo gives up when a window goes away while it walks the
 * tree (an output closing), so a failed walk is tried again a few times.
 */
function windowTree(): string {
  for (let attempt = 1; ; attempt++) {
    try {
      return execFileSync('xwininfo', ['-root', '-tree'], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] });
    } catch (error) {
      if (attempt >= 5) throw error;
      Atomics.wait(new Int32Array(new SharedArrayBuffer(4)), 0, 0, 100);
    }
  }
}

/** Top-level X windows named `title` that are mapped (viewable), with their geometry. */
export function xWindowsNamed(title: string): XWindow[] {
  const tree = windowTree();
  const ids = [...tree.matchAll(/^\s+(0x[0-9a-f]+) "([^"]*)"/gm)].filter((m) => m[2] === title).map((m) => m[1]);
  return ids.flatMap((id) => {
    let info: string;
    try {
      info = execFileSync('xwininfo', ['-id', id], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] });
    } catch {
      return []; // gone between the two questions
    }
    if (!/Map State: IsViewable/.test(info)) return [];
    const read = (label: string) => Number(new RegExp(`${label}:\\s+(-?\\d+)`).exec(info)?.[1]);
    return [{ id, left: read('Absolute upper-left X'), top: read('Absolute upper-left Y'), width: read('Width'), height: read('Height') }];
  });
}

/**
 * Asks the window manager to close the window, as its close button does. (`xdotool windowclose`
 * destroys the X window behind the program's back instead, and GTK may then die on the next
 * request it makes for that window: no operator closes a window that way.)
 */
export const closeThroughWindowManager = (id: string): void => {
  execFileSync('wmctrl', ['-i', '-c', id]);
};

export const xprop = (id: string, property: string): string =>
  execFileSync('xprop', ['-id', id, property], { encoding: 'utf8' });

/** Runs `script` in the control window and returns its result (an async body may await). */
export async function inControl<T>(driver: WebDriver, body: string, ...args: unknown[]): Promise<T> {
  return (await driver.executeAsyncScript(
    `const done = arguments[arguments.length - 1];
     (async (...args) => { ${body} })(...Array.from(arguments).slice(0, -1)).then(done, (e) => done({ error: String(e) }));`,
    ...args,
  )) as T;
}

export const poll = <T>(probe: () => Promise<T | undefined> | T | undefined, what: string, timeoutMs = 15_000): Promise<T> =>
  waitFor(probe, timeoutMs, what);

/** The WebDriver handle of the window whose page is the output `outputId`, or undefined. */
export async function outputHandle(driver: WebDriver, outputId: string): Promise<string | undefined> {
  const current = await driver.getWindowHandle();
  try {
    for (const handle of await driver.getAllWindowHandles()) {
      await driver.switchTo().window(handle);
      const id = await driver.executeScript('return document.querySelector("[data-testid=projector]")?.dataset.outputId ?? null');
      if (id === outputId) return handle;
    }
    return undefined;
  } finally {
    await driver.switchTo().window(current);
  }
}

/** Opens an output window with the main screen's layout on the first monitor; its WebDriver handle. */
export async function openFirstOutput(driver: WebDriver): Promise<string> {
  const outputId = await inControl<string>(driver, `
    const outputs = window.__hinovaOutputs;
    const { records } = await outputs.listMonitors();
    outputs.activate(records[0], 'main');
    return records[0].id;`);
  return poll(() => outputHandle(driver, outputId), 'a janela da saída', 30_000);
}

/** Reads `script` (given `args` as its arguments) in the window `handle`, then returns to the window it came from. */
export async function readIn<T>(driver: WebDriver, handle: string, script: string, ...args: unknown[]): Promise<T> {
  const current = await driver.getWindowHandle();
  await driver.switchTo().window(handle);
  try {
    return (await driver.executeScript(script, ...args)) as T;
  } finally {
    await driver.switchTo().window(current);
  }
}

/** The page processes (WebKitWebProcess) of the program started with the home `home`. */
export function webProcesses(home: string): number[] {
  const list = (args: string[]) => {
    try {
      return execFileSync('pgrep', args, { encoding: 'utf8' }).trim().split('\n').filter(Boolean).map(Number);
    } catch {
      return [];
    }
  };
  const [host] = list(['-f', '--', `--event-log=${home}`]);
  return host ? list(['-P', String(host), '-x', 'WebKitWebProces']) : [];
}
