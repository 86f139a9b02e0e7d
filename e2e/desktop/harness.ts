// Starts the real desktop program under WebKitWebDriver with its own throw-away folders, so a test
// drives the real windows and bridge without touching anyone's home. Needs a display (run the
// suite through scripts/with-display.sh) and a built host (make build).

import { spawn, execFileSync, type ChildProcess } from 'node:child_process';
import { mkdtempSync, readFileSync, existsSync, rmSync, mkdirSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { Builder, type WebDriver } from 'selenium-webdriver';

export const hostBinary = process.env.HINOVA_HOST_BIN ?? resolve(import.meta.dirname, '../../build/host/hinovapro');

export interface WindowEvent {
  t: number;
  window: string;
  event: 'shown' | 'focused' | 'closed' | 'load-started' | 'load-committed' | 'load-finished';
}

export interface DesktopApp {
  driver: WebDriver;
  /** The throw-away home of this run (config, data, cache and Documents live below it). */
  home: string;
  documents: string;
  /** Window lifecycle events written by the host so far. */
  events(): WindowEvent[];
  /** Waits until `predicate` holds over the events, or fails after `timeoutMs`. */
  waitForEvent(predicate: (e: WindowEvent) => boolean, timeoutMs?: number): Promise<WindowEvent>;
  /** Whether the host process is still running. */
  running(): boolean;
  /** Kills the host at once (SIGKILL, by its process id), as a crash or a power cut would; the folders stay. */
  kill(): Promise<void>;
  /** Ends the WebDriver session and the host; with keepHome the folders survive for a restart. */
  stop(options?: { keepHome?: boolean }): Promise<void>;
}

async function freePort(): Promise<number> {
  return new Promise((resolvePort, reject) => {
    const server = createServer();
    server.listen(0, '127.0.0.1', () => {
      const address = server.address();
      server.close(() => (typeof address === 'object' && address ? resolvePort(address.port) : reject(new Error('sem porta'))));
    });
  });
}

/** Polls `probe` every 50 ms until it gives a value, or fails after `timeoutMs`. */
export async function waitFor<T>(probe: () => T | undefined | Promise<T | undefined>, timeoutMs: number, what: string): Promise<T> {
  const deadline = Date.now() + timeoutMs;
  for (;;) {
    const value = await probe();
    if (value !== undefined) return value;
    if (Date.now() > deadline) throw new Error(`tempo esgotado esperando ${what}`);
    await new Promise((r) => setTimeout(r, 50));
  }
}

/**
 * WebKitWebDriver now and then answers a script call with an error that carries no message at all
 * while another window of the session is being closed or re-placed (seen on the span and output
 * windows); the page asked is fine, and the same call a moment later answers. Such a call is made
 * again, at most twice; every other error is the test's to see.
 */
function retryBlankScriptErrors(driver: WebDriver): void {
  const isBlank = (error: unknown) => error instanceof Error && error.name === 'WebDriverError' && error.message === '';
  for (const name of ['executeScript', 'executeAsyncScript'] as const) {
    const call = driver[name].bind(driver) as (...args: unknown[]) => Promise<unknown>;
    const retrying = async (...args: unknown[]) => {
      for (let attempt = 1; ; attempt += 1) {
        try {
          return await call(...args);
        } catch (error) {
          if (!isBlank(error) || attempt === 3) throw error;
          await new Promise((r) => setTimeout(r, 250));
        }
      }
    };
    Object.assign(driver, { [name]: retrying });
  }
}

function hostRunning(eventLog: string): boolean {
  try {
    // "--" keeps pgrep from reading the pattern, which starts with dashes, as an option.
    execFileSync('pgrep', ['-f', '--', `--event-log=${eventLog}`], { stdio: 'ignore' });
    return true;
  } catch {
    return false;
  }
}

export interface StartOptions {
  /** The home of an earlier run (stopped with keepHome), to restart the program on it. */
  home?: string;
  /** More environment for the program, e.g. HINOVA_LYRICS_URL pointing at a fixture server. */
  env?: Record<string, string>;
}

/** Starts the program with its own folders (or those of an earlier run). */
export async function startDesktopApp(options: StartOptions = {}): Promise<DesktopApp> {
  if (!existsSync(hostBinary)) throw new Error(`host não compilado: ${hostBinary} (rode make build)`);
  const home = options.home ?? mkdtempSync(join(tmpdir(), 'hinova-e2e-'));
  const documents = join(home, 'Documents');
  mkdirSync(documents, { recursive: true });
  const eventLog = join(home, `events-${Date.now()}.jsonl`);
  const port = await freePort();

  const env = {
    ...process.env,
    HOME: home,
    XDG_CONFIG_HOME: join(home, 'config'),
    XDG_DATA_HOME: join(home, 'data'),
    XDG_CACHE_HOME: join(home, 'cache'),
    HINOVA_DOCUMENTS_DIR: documents,
    ...options.env,
  };
  const webdriver: ChildProcess = spawn('WebKitWebDriver', [`--port=${port}`], { env, stdio: ['ignore', 'pipe', 'pipe'] });
  let output = '';
  webdriver.stdout?.on('data', (chunk) => (output += chunk));
  webdriver.stderr?.on('data', (chunk) => (output += chunk));

  await waitFor(
    async () => {
      try {
        const answer = await fetch(`http://127.0.0.1:${port}/status`);
        return answer.ok ? true : undefined;
      } catch {
        return undefined;
      }
    },
    10_000,
    'o WebKitWebDriver',
  );

  let driver: WebDriver;
  try {
    driver = await new Builder()
      .usingServer(`http://127.0.0.1:${port}`)
      .withCapabilities({
        browserName: 'HinovaPro',
        'webkitgtk:browserOptions': { binary: hostBinary, args: ['--automation', `--event-log=${eventLog}`] },
      })
      .build();
  } catch (error) {
    webdriver.kill();
    throw new Error(`não foi possível abrir sessão WebDriver: ${String(error)}\n${output}`);
  }
  retryBlankScriptErrors(driver);

  const events = (): WindowEvent[] =>
    existsSync(eventLog)
      ? readFileSync(eventLog, 'utf8')
          .split('\n')
          .filter(Boolean)
          .map((line) => JSON.parse(line) as WindowEvent)
      : [];

  return {
    driver,
    home,
    documents,
    events,
    waitForEvent: (predicate, timeoutMs = 15_000) => waitFor(() => events().find(predicate), timeoutMs, 'evento de janela'),
    running: () => hostRunning(eventLog),
    async kill() {
      const pids = execFileSync('pgrep', ['-f', `event-log=${eventLog}`], { encoding: 'utf8' }).split('\n').filter(Boolean);
      for (const pid of pids) process.kill(Number(pid), 'SIGKILL');
      await driver.quit().catch(() => undefined);
      webdriver.kill();
      await waitFor(() => (hostRunning(eventLog) ? undefined : true), 5_000, 'o fim do host');
    },
    async stop({ keepHome = false } = {}) {
      await driver.quit().catch(() => undefined);
      webdriver.kill();
      // The host normally ends with the session; make sure no window outlives the test.
      await waitFor(() => (hostRunning(eventLog) ? undefined : true), 5_000, 'o fim do host').catch(() => {
        execFileSync('pkill', ['-f', '--', `--event-log=${eventLog}`]);
      });
      // The web processes may still flush caches for a moment after the host ended; a leftover
      // throw-away folder is not worth failing a test over.
      if (!keepHome) {
        try {
          rmSync(home, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
        } catch (error) {
          await new Promise((r) => setTimeout(r, 2000));
          try {
            rmSync(home, { recursive: true, force: true });
          } catch {
            console.warn(`pasta temporária não removida: ${home} (${String(error)})`);
          }
        }
      }
    },
  };
}
