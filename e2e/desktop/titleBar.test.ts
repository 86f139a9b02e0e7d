// The main window's own title bar in the real program, under a window manager (openbox):
// dragging it moves the window, its buttons maximise, restore, minimise and close it, and the
// update check asks the product site given by HINOVA_SITE_URL, and addresses handed to open_url
// reach the desktop's handler (a recorder here). One program start for the file; "Fechar" comes
// last since it ends the program.

import { execFileSync, spawn, type ChildProcess } from 'node:child_process';
import { chmodSync, existsSync, mkdirSync, mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { By, type WebElement } from 'selenium-webdriver';
import { startFixtureServer, type FixtureServer } from '../support/fixtureServer';
import { startDesktopApp, waitFor, type DesktopApp } from './harness';

interface Point {
  x: number;
  y: number;
}

async function windowQuery<T>(app: DesktopApp, operation: string): Promise<T> {
  const [status, value] = (await app.driver.executeAsyncScript(
    `const done = arguments[arguments.length - 1];
     window.__HINOVA__.call('window', arguments[0]).then((v) => done(['ok', v]), (e) => done(['erro', e.message]));`,
    operation,
  )) as ['ok' | 'erro', unknown];
  if (status !== 'ok') throw new Error(`window.${operation}: ${String(value)}`);
  return value as T;
}

/**
 * A throw-away home whose desktop sends web and mail addresses to a recorder: the addresses the
 * program hands to the operator's own programs land, one a line, in the returned file.
 */
function homeWithRecordingHandler(): { home: string; opened: string } {
  const home = mkdtempSync(join(tmpdir(), 'hinova-e2e-'));
  const opened = join(home, 'abertos.txt');
  const recorder = join(home, 'gravador.sh');
  writeFileSync(recorder, `#!/bin/sh\nprintf '%s\\n' "$1" >> '${opened}'\n`);
  chmodSync(recorder, 0o755);
  const schemes = ['http', 'https', 'mailto'].map((scheme) => `x-scheme-handler/${scheme}`);
  mkdirSync(join(home, 'data/applications'), { recursive: true });
  writeFileSync(
    join(home, 'data/applications/hinova-gravador.desktop'),
    `[Desktop Entry]\nType=Application\nName=Gravador\nExec=${recorder} %u\nNoDisplay=true\nMimeType=${schemes.join(';')};\n`,
  );
  mkdirSync(join(home, 'config'), { recursive: true });
  writeFileSync(join(home, 'config/mimeapps.list'), `[Default Applications]\n${schemes.map((s) => `${s}=hinova-gravador.desktop`).join('\n')}\n`);
  return { home, opened };
}

const pause = (ms: number) => new Promise((r) => setTimeout(r, ms));
const xdotool = (...args: string[]) => execFileSync('xdotool', args);
const until = <T>(probe: () => Promise<T | undefined>, what: string) => waitFor(probe, 10_000, what);

describe('title bar of the desktop program', () => {
  let windowManager: ChildProcess | undefined;
  let fixture: FixtureServer;
  let app: DesktopApp;
  let opened: string;

  const button = (name: string): Promise<WebElement> => app.driver.findElement(By.css(`[data-testid="top-bar"] button[aria-label="${name}"]`));
  const hasButton = async (name: string) => (await app.driver.findElements(By.css(`[data-testid="top-bar"] button[aria-label="${name}"]`))).length > 0;

  /** A point on the screen inside the bar's drag region, right of the icon. */
  async function dragPoint(): Promise<Point> {
    const origin = await windowQuery<Point>(app, 'innerPosition');
    const rect = (await app.driver.executeScript(
      `const r = document.querySelector('[data-testid="top-bar"] [data-drag-region]').getBoundingClientRect();
       return { x: r.left, y: r.top, width: r.width, height: r.height };`,
    )) as { x: number; y: number; width: number; height: number };
    return { x: Math.round(origin.x + rect.x + rect.width / 2), y: Math.round(origin.y + rect.y + rect.height / 2) };
  }

  beforeAll(async () => {
    windowManager = spawn('openbox', ['--sm-disable'], { stdio: 'ignore' });
    fixture = await startFixtureServer();
    fixture.route('GET', '/version.json', { body: { latestVersion: '0.5.0' } });
    await pause(500);
    const recording = homeWithRecordingHandler();
    opened = recording.opened;
    app = await startDesktopApp({ home: recording.home, env: { HINOVA_SITE_URL: fixture.url } });
    await app.waitForEvent((e) => e.window === 'main' && e.event === 'shown');
    await until(async () => ((await hasButton('Maximizar')) ? true : undefined), 'os botões da janela');
  });

  afterAll(async () => {
    await app?.stop();
    await fixture?.close();
    if (windowManager?.pid) process.kill(windowManager.pid);
  });

  it('asks the product site of this run for its version', async () => {
    const request = await until(async () => fixture.requests.find((r) => r.path === '/version.json'), 'o pedido de /version.json');
    expect(request.headers.origin).toBe('app://localhost');
    expect(request.query.get('t')).toMatch(/^\d+$/);
  });

  it('hands web and mail addresses to the desktop handler through open_url, and nothing else', async () => {
    const addresses = [`${fixture.url}/download/HinovaPro_Setup_x64.exe`, 'mailto:suporte@hinovapro.com.br?subject=Feedback%20Hinova%20PRO', 'javascript:alert(1)'];
    for (const url of addresses) {
      await app.driver.executeAsyncScript(
        `const done = arguments[arguments.length - 1];
         window.__HINOVA__.invoke('open_url', { url: arguments[0] }).then(done, done);`,
        url,
      );
    }
    await until(async () => {
      const recorded = existsSync(opened) ? readFileSync(opened, 'utf8').split('\n').filter(Boolean) : [];
      return recorded.length >= 2 ? recorded : undefined;
    }, 'o gravador de endereços');
    await pause(500);  // a refused address would have arrived by now
    expect(readFileSync(opened, 'utf8').split('\n').filter(Boolean).sort()).toEqual(addresses.slice(0, 2).sort());
  });

  it('moves the window by the pointer travel when the bar is dragged', async () => {
    const before = await windowQuery<Point>(app, 'outerPosition');
    const start = await dragPoint();
    xdotool('mousemove', String(start.x), String(start.y));
    await pause(200);
    xdotool('mousedown', '1');
    // The page asks the host to start the move once the pointer has travelled a few pixels; how
    // soon the press and the first motions reach the page varies, so nudge the pointer until the
    // window follows it, then measure a known travel from there.
    let pointer = start;
    await until(async () => {
      pointer = { x: pointer.x + 2, y: pointer.y + 1 };
      xdotool('mousemove', String(pointer.x), String(pointer.y));
      await pause(100);
      const position = await windowQuery<Point>(app, 'outerPosition');
      return position.x !== before.x || position.y !== before.y ? true : undefined;
    }, 'o início do arraste');
    await pause(300);
    const moving = await windowQuery<Point>(app, 'outerPosition');
    for (let step = 1; step <= 10; step++) {
      xdotool('mousemove', String(pointer.x + step * 12), String(pointer.y + step * 6));
      await pause(50);
    }
    await pause(300);
    xdotool('mouseup', '1');
    await pause(500);  // the window manager ends the move
    const after = await windowQuery<Point>(app, 'outerPosition');
    expect({ x: after.x - moving.x, y: after.y - moving.y }).toEqual({ x: 120, y: 60 });
  });

  it('maximises with "Maximizar", then reads "Restaurar"; a double-click on the bar restores', async () => {
    await (await button('Maximizar')).click();
    await until(async () => ((await windowQuery<boolean>(app, 'isMaximized')) ? true : undefined), 'a janela maximizada');
    await until(async () => ((await hasButton('Restaurar')) ? true : undefined), 'o botão "Restaurar"');

    const point = await dragPoint();
    xdotool('mousemove', String(point.x), String(point.y));
    await pause(200);
    xdotool('click', '--repeat', '2', '--delay', '80', '1');
    await until(async () => ((await windowQuery<boolean>(app, 'isMaximized')) ? undefined : true), 'a janela restaurada');
    await until(async () => ((await hasButton('Maximizar')) ? true : undefined), 'o botão "Maximizar" de volta');
  });

  it('iconifies with "Minimizar"', async () => {
    await (await button('Minimizar')).click();
    await until(async () => ((await windowQuery<boolean>(app, 'isMinimized')) ? true : undefined), 'a janela minimizada');
  });

  it('ends the program with "Fechar", without asking', async () => {
    // The page goes away with its window, so the click is not waited for.
    void app.driver.executeScript(`document.querySelector('[data-testid="top-bar"] button[aria-label="Fechar"]').click()`).catch(() => undefined);
    await app.waitForEvent((e) => e.window === 'main' && e.event === 'closed');
    await until(async () => (app.running() ? undefined : true), 'o fim do programa');
  });
});
