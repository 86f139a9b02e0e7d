// The host services as the UI reaches them in the real program: files under Documents, media
// served with seeking, the media import job, native confirmation boxes that hold the guarded
// action, and window state that survives a restart. A window manager (openbox) runs for the
// suite: maximising and focusing a native box need one.

import { execFileSync, spawn, type ChildProcess } from 'node:child_process';
import { randomBytes } from 'node:crypto';
import { existsSync, lstatSync, mkdirSync, readFileSync, readdirSync, statSync, symlinkSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { afterAll, afterEach, beforeAll, describe, expect, it } from 'vitest';
import { pickInFileChooser, pressKey, typeInSaveBox } from './fileChooser';
import { startDesktopApp, type DesktopApp } from './harness';

type Outcome = ['ok', unknown] | ['erro', string];

async function call(app: DesktopApp, service: string, operation: string, params: Record<string, unknown> = {}) {
  return (await app.driver.executeAsyncScript(
    `const done = arguments[arguments.length - 1];
     window.__HINOVA__.call(arguments[0], arguments[1], arguments[2])
       .then((value) => done(['ok', value]), (error) => done(['erro', error.message]));`,
    service,
    operation,
    params,
  )) as Outcome;
}

async function value(app: DesktopApp, service: string, operation: string, params: Record<string, unknown> = {}) {
  const [status, result] = await call(app, service, operation, params);
  if (status !== 'ok') throw new Error(`${service}.${operation}: ${String(result)}`);
  return result;
}

async function until<T>(probe: () => Promise<T | undefined>, what: string, timeoutMs = 15_000): Promise<T> {
  const deadline = Date.now() + timeoutMs;
  for (;;) {
    const result = await probe();
    if (result !== undefined) return result;
    if (Date.now() > deadline) throw new Error(`tempo esgotado esperando ${what}`);
    await new Promise((r) => setTimeout(r, 100));
  }
}

/** A small WebM test pattern of `frames` frames at 30 per second. */
function writeTestVideo(path: string, frames: number) {
  execFileSync('gst-launch-1.0', [
    '-q', 'videotestsrc', `num-buffers=${frames}`, '!', 'video/x-raw,width=320,height=240,framerate=30/1', '!',
    'vp8enc', 'deadline=1', '!', 'webmmux', '!', 'filesink', `location=${path}`,
  ]);
}

/** The main window after the hand-over from the splash. */
async function startAndWaitForMain(home?: string): Promise<DesktopApp> {
  const app = await startDesktopApp({ home });
  await app.waitForEvent((e) => e.window === 'main' && e.event === 'shown');
  return app;
}

describe('host services in the desktop program', () => {
  let windowManager: ChildProcess | undefined;
  let app: DesktopApp | undefined;

  beforeAll(async () => {
    windowManager = spawn('openbox', ['--sm-disable'], { stdio: 'ignore' });
    await new Promise((r) => setTimeout(r, 500));
  });
  afterAll(() => {
    if (windowManager?.pid) process.kill(windowManager.pid);
  });
  afterEach(async () => {
    await app?.stop();
    app = undefined;
  });

  it('writes a file under Documents/HinovaPro through the bridge, reads it back, and refuses paths outside', async () => {
    app = await startAndWaitForMain();
    const documents = await value(app, 'path', 'resolveDirectory', { directory: 'document' });
    expect(documents).toBe(app.documents);
    const folder = (await value(app, 'path', 'join', { paths: [documents, 'HinovaPro', 'temas'] })) as string;
    const file = (await value(app, 'path', 'join', { paths: [folder, 'temas.json'] })) as string;
    await value(app, 'fs', 'mkdir', { path: folder, recursive: true });
    await value(app, 'fs', 'writeTextFile', { path: file, contents: '[\n  "Tema de culto"\n]' });

    expect(await value(app, 'fs', 'readTextFile', { path: file })).toBe('[\n  "Tema de culto"\n]');
    expect(readFileSync(join(app.documents, 'HinovaPro/temas/temas.json'), 'utf8')).toBe('[\n  "Tema de culto"\n]');
    expect(await call(app, 'fs', 'readTextFile', { path: '/etc/hostname' })).toEqual([
      'erro',
      'Caminho fora do escopo permitido: /etc/hostname',
    ]);
    const [status, message] = await call(app, 'fs', 'writeTextFile', { path: `${folder}/../../../x.txt`, contents: 'x' });
    expect(status).toBe('erro');
    expect(message).toContain('fora do escopo');
    expect(existsSync(join(app.home, 'x.txt'))).toBe(false);
  });

  it('removes a link under Documents/HinovaPro, never the folder it points to', async () => {
    app = await startAndWaitForMain();
    const important = join(app.documents, 'Importante');
    mkdirSync(important, { recursive: true });
    writeFileSync(join(important, 'contrato.txt'), 'não apagar');
    mkdirSync(join(app.documents, 'HinovaPro'), { recursive: true });
    const shortcut = join(app.documents, 'HinovaPro/atalho');
    symlinkSync(important, shortcut);

    await value(app, 'fs', 'remove', { path: shortcut, recursive: true });
    expect(() => lstatSync(shortcut)).toThrow();
    expect(readFileSync(join(important, 'contrato.txt'), 'utf8')).toBe('não apagar');
  });

  it("keeps the local backend's secret and database out of the pages' reach", async () => {
    app = await startAndWaitForMain();
    const backend = join(app.home, 'data/com.hinovapro.app/backend');
    const secret = join(backend, 'jwt-secret.json');
    expect(existsSync(secret)).toBe(true);
    expect(await call(app, 'fs', 'readTextFile', { path: secret })).toEqual([
      'erro',
      `Caminho fora do escopo permitido: ${secret}`,
    ]);
    const addresses = await Promise.all(
      [secret, join(backend, 'hinova.db')].map((path) => value(app!, 'asset', 'convertFileSrc', { path })),
    );
    const statuses = (await app.driver.executeAsyncScript(
      `const done = arguments[arguments.length - 1];
       Promise.all(arguments[0].map((url) => fetch(url).then((r) => r.status))).then(done, (error) => done(String(error)));`,
      addresses,
    )) as number[];
    expect(statuses).toEqual([403, 403]);
  });

  it('serves a local video that can seek, and nothing outside the scope', async () => {
    app = await startAndWaitForMain();
    const videos = join(app.documents, 'HinovaPro/midia/videos');
    mkdirSync(videos, { recursive: true });
    const video = join(videos, 'culto de domingo.webm');
    writeTestVideo(video, 150);
    const address = (await value(app, 'asset', 'convertFileSrc', { path: video })) as string;
    expect(address).toMatch(/^http:\/\/127\.0\.0\.1:\d+\/[0-9a-f]{48}\/.*culto%20de%20domingo\.webm$/);

    const seek = (await app.driver.executeAsyncScript(
      `const done = arguments[arguments.length - 1];
       const video = document.createElement('video');
       video.muted = true;
       video.preload = 'auto';
       video.addEventListener('error', () => done({ error: String(video.error && video.error.message) }));
       video.addEventListener('loadedmetadata', () => {
         const before = video.currentTime;
         video.addEventListener('seeked', () => done({ before, after: video.currentTime, duration: video.duration }), { once: true });
         video.currentTime = 3;
       }, { once: true });
       video.src = arguments[0];
       document.body.appendChild(video);`,
      address,
    )) as { before: number; after: number; duration: number; error?: string };
    expect(seek.error).toBeUndefined();
    expect(seek.before).toBe(0);
    expect(seek.after).toBeGreaterThan(2.5);

    const base = (await value(app, 'asset', 'baseUrl')) as string;
    const statuses = (await app.driver.executeAsyncScript(
      `const done = arguments[arguments.length - 1];
       Promise.all([arguments[0] + '/etc/hostname', arguments[1]].map((url) => fetch(url).then((r) => r.status)))
         .then(done, (error) => done(String(error)));`,
      base,
      base.replace(/[0-9a-f]{48}$/, '0'.repeat(48)) + video,
    )) as number[];
    expect(statuses).toEqual([403, 404]);
  });

  it('saves a bare name with the filter\'s extension, confirming the replacement, and grants the folder beside it', async () => {
    app = await startAndWaitForMain();
    const pendrive = join(app.home, 'pendrive');
    mkdirSync(pendrive, { recursive: true });
    writeFileSync(join(pendrive, 'Culto.hinv'), 'antigo');
    writeFileSync(join(pendrive, 'outro.txt'), 'outro');
    const filters = [{ name: 'Programação HinovaPro', extensions: ['hinv'] }];
    const saved = call(app, 'dialog', 'save', { filters, companionSuffix: '_midia', defaultPath: join(pendrive, 'Programação') });
    let answered = false;
    void saved.then(() => (answered = true));
    await typeInSaveBox(join(pendrive, 'Culto'));
    await pressKey('Return');  // GTK asks about "Culto.hinv"
    await pressKey('Escape');  // not replaced: the save box stays
    expect(answered).toBe(false);
    await pressKey('Return');
    await pressKey('Return');  // replace
    expect(await saved).toEqual(['ok', join(pendrive, 'Culto.hinv')]);

    const media = join(pendrive, 'Culto_midia');
    await value(app, 'fs', 'mkdir', { path: media });
    await value(app, 'fs', 'writeTextFile', { path: join(media, 'foto.jpg'), contents: 'jpg' });
    expect(readFileSync(join(media, 'foto.jpg'), 'utf8')).toBe('jpg');
    expect((await call(app, 'fs', 'readTextFile', { path: join(pendrive, 'outro.txt') }))[0]).toBe('erro');
  });

  it('imports picked files on the host: a video byte for byte with its progress, a broken one refused', async () => {
    app = await startAndWaitForMain();
    const pendrive = join(app.home, 'pendrive');
    mkdirSync(pendrive, { recursive: true });
    const video = join(pendrive, 'culto.webm');
    writeTestVideo(video, 90);
    const broken = join(pendrive, 'quebrado.mp4');
    writeFileSync(broken, randomBytes(64 * 1024));
    const pick = async (path: string) => {
      const picked = call(app!, 'dialog', 'open', { multiple: true });
      await pickInFileChooser(path);
      expect(await picked).toEqual(['ok', [path]]);
    };
    const videos = join(app.documents, 'HinovaPro/midia/videos');
    const items = [
      { source: video, targetFolder: videos, name: 'culto.webm' },
      { source: broken, targetFolder: videos, name: 'quebrado.mp4' },
    ];
    expect((await call(app, 'media', 'import', { items }))[0]).toBe('erro');  // nothing picked yet
    await pick(video);
    await pick(broken);

    await app.driver.executeAsyncScript(
      `const done = arguments[arguments.length - 1];
       window.__importacao = { progresso: [], fim: [] };
       window.__HINOVA__.listen('media-import-progress', (p) => window.__importacao.progresso.push(p));
       window.__HINOVA__.listen('media-import-done', (p) => window.__importacao.fim.push(p));
       Promise.all(['media-import-progress', 'media-import-done'].map((event) => window.__HINOVA__.call('event', 'listen', { event })))
         .then(() => done());`,
    );
    const jobId = await value(app, 'media', 'import', { items });
    type Heard = { progresso: Record<string, unknown>[]; fim: Record<string, unknown>[] };
    const heard = () => app!.driver.executeScript('return window.__importacao') as Promise<Heard>;
    const done = await until(async () => (await heard()).fim[0], 'o fim da importação');

    expect(done).toMatchObject({
      jobId,
      cancelled: false,
      copied: [{ file: 'culto.webm', path: join(videos, 'culto.webm') }],
      failed: [{ file: 'quebrado.mp4', code: 'unsupported' }],
    });
    expect(readFileSync(join(videos, 'culto.webm')).equals(readFileSync(video))).toBe(true);
    expect(readdirSync(videos)).toEqual(['culto.webm']);  // no temporary file, nothing of the broken one
    const size = statSync(video).size;
    expect((await heard()).progresso.at(-1)).toMatchObject({ jobId, file: 'culto.webm', bytesDone: size, bytesTotal: size });
  });

  it('holds the action guarded by confirm until the native box is answered', async () => {
    app = await startAndWaitForMain();
    const ask = () =>
      app!.driver.executeScript(`
        window.__estado = 'intacto';
        window.__respondido = false;
        setTimeout(() => {
          if (confirm('Excluir a música selecionada?')) window.__estado = 'excluído';
          window.__respondido = true;
        }, 0);`);
    const answer = async (key: string) => {
      await new Promise((r) => setTimeout(r, 1500));  // the box is up and focused
      execFileSync('xdotool', ['key', '--clearmodifiers', key]);
      return until(async () => ((await app!.driver.executeScript('return window.__respondido')) ? true : undefined), 'a resposta');
    };

    await ask();
    await answer('Escape');  // "no"
    expect(await app.driver.executeScript('return window.__estado')).toBe('intacto');

    await ask();
    await answer('Return');  // the default button, "Sim"
    expect(await app.driver.executeScript('return window.__estado')).toBe('excluído');
  });

  it('brings the main window back maximised after a restart when it was closed maximised', async () => {
    app = await startAndWaitForMain();
    await value(app, 'window', 'maximize');
    await until(async () => ((await value(app!, 'window', 'isMaximized')) ? true : undefined), 'a janela maximizada');
    await app.driver.close();
    await app.waitForEvent((e) => e.window === 'main' && e.event === 'closed');
    const stateFile = join(app.home, 'config/com.hinovapro.app/.window-state.json');
    const saved = JSON.parse(readFileSync(stateFile, 'utf8')) as Record<string, { maximized: boolean }>;
    expect(saved.main.maximized).toBe(true);
    const home = app.home;
    await app.stop({ keepHome: true });

    app = await startAndWaitForMain(home);
    await until(async () => ((await value(app!, 'window', 'isMaximized')) ? true : undefined), 'a janela maximizada de novo');
    expect(await value(app, 'window', 'isVisible')).toBe(true);

    // A double-click on a drag region toggles maximise; on a button inside it, it does not.
    await app.driver.executeScript(`
      const bar = document.createElement('div');
      bar.setAttribute('data-drag-region', '');
      bar.innerHTML = '<button>Fechar</button>';
      document.body.appendChild(bar);
      bar.querySelector('button').dispatchEvent(new MouseEvent('dblclick', { bubbles: true, button: 0 }));
      bar.dispatchEvent(new MouseEvent('dblclick', { bubbles: true, button: 0 }));`);
    await until(async () => ((await value(app!, 'window', 'isMaximized')) ? undefined : true), 'a janela restaurada');
  });
});
