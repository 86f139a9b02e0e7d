import { afterEach, describe, expect, it, vi } from 'vitest';
import type { HinovaBridge } from './bridge';
import { assetAddress, convertFileSrc, encodePath, resetAssetBase } from './assets';
import { askConfirm, openDialog } from './dialogs';
import { WINDOW_DESTROYED_EVENT, emit, listen } from './events';
import { readTextFile, writeTextFile } from './fs';
import { availableMonitors, currentWindow } from './hostWindow';
import { basename, dirname, extname, join, normalize } from './paths';
import { createWebviewWindow } from './webviewWindow';

/** A bridge that records calls, answers them from `answers`, and can deliver host events. */
function fakeBridge(answers: Record<string, unknown> = {}) {
  const listeners = new Map<string, Set<(payload: unknown) => void>>();
  const bridge = {
    windowLabel: 'main',
    invoke: vi.fn(() => Promise.resolve(null)),
    call: vi.fn((service: string, operation: string) => {
      const key = `${service}.${operation}`;
      const answer = answers[key];
      return answer instanceof Error ? Promise.reject(answer) : Promise.resolve(answer ?? null);
    }),
    listen: vi.fn((event: string, handler: (payload: unknown) => void) => {
      const set = listeners.get(event) ?? new Set();
      set.add(handler);
      listeners.set(event, set);
      return () => void set.delete(handler);
    }),
    deliver(event: string, payload: unknown) {
      for (const handler of listeners.get(event) ?? []) handler(payload);
    },
  };
  window.__HINOVA__ = bridge as HinovaBridge;
  return bridge;
}

const flush = () => new Promise((r) => setTimeout(r, 0));

afterEach(() => {
  delete window.__HINOVA__;
  resetAssetBase();
  vi.restoreAllMocks();
});

describe('inside the shell', () => {
  it('sends each operation to its service with the caller window and the arguments', async () => {
    const bridge = fakeBridge({ 'window.isMaximized': true, 'fs.readTextFile': '[]' });
    await currentWindow().maximize();
    expect(await currentWindow().isMaximized()).toBe(true);
    await currentWindow().setSize({ width: 800, height: 600 });
    await writeTextFile('/docs/HinovaPro/temas/temas.json', '[]');
    expect(await readTextFile('/docs/HinovaPro/temas/temas.json')).toBe('[]');
    await join('/docs', 'HinovaPro');
    expect(bridge.call.mock.calls).toEqual([
      ['window', 'maximize', { label: 'main' }],
      ['window', 'isMaximized', { label: 'main' }],
      ['window', 'setSize', { label: 'main', width: 800, height: 600 }],
      ['fs', 'writeTextFile', { path: '/docs/HinovaPro/temas/temas.json', contents: '[]' }],
      ['fs', 'readTextFile', { path: '/docs/HinovaPro/temas/temas.json' }],
      ['path', 'join', { paths: ['/docs', 'HinovaPro'] }],
    ]);
  });

  it('rejects with the host message when the host refuses', async () => {
    fakeBridge({ 'fs.readTextFile': new Error('Caminho fora do escopo permitido: /etc/passwd') });
    await expect(readTextFile('/etc/passwd')).rejects.toThrow('Caminho fora do escopo permitido: /etc/passwd');
  });

  it('registers listeners with the host and undoes both sides on unlisten', async () => {
    const bridge = fakeBridge();
    const seen: unknown[] = [];
    const stop = listen('slide', (payload) => seen.push(payload));
    bridge.deliver('slide', 1);
    stop();
    stop();  // twice is harmless
    bridge.deliver('slide', 2);
    await emit('slide', 3);
    expect(seen).toEqual([1]);
    expect(bridge.call.mock.calls).toEqual([
      ['event', 'listen', { event: 'slide' }],
      ['event', 'unlisten', { event: 'slide' }],
      ['event', 'emit', { event: 'slide', payload: 3 }],
    ]);
  });

  it('reports a web-view window created, then destroyed once, and failures as an error', async () => {
    const bridge = fakeBridge();
    const events: string[] = [];
    const output = createWebviewWindow('projetor-1', { url: 'index.html?projector=true&outputId=1', fullscreen: true });
    for (const name of ['created', 'destroyed', 'error'] as const) output.once(name, () => events.push(name));
    await flush();
    bridge.deliver(WINDOW_DESTROYED_EVENT, { label: 'outra' });
    bridge.deliver(WINDOW_DESTROYED_EVENT, { label: 'projetor-1' });
    bridge.deliver(WINDOW_DESTROYED_EVENT, { label: 'projetor-1' });
    expect(events).toEqual(['created', 'destroyed']);
    expect(bridge.call).toHaveBeenCalledWith('webview', 'create', {
      label: 'projetor-1',
      url: 'index.html?projector=true&outputId=1',
      fullscreen: true,
    });

    fakeBridge({ 'webview.create': new Error('Já existe uma janela com o rótulo "projetor-1".') });
    const failed = createWebviewWindow('projetor-1', { url: 'index.html' });
    const error = await new Promise((resolve) => failed.once('error', resolve));
    expect(String(error)).toContain('Já existe');
  });

  it('waits for the native confirmation and builds media addresses from one asked prefix', async () => {
    const bridge = fakeBridge({ 'dialog.confirm': false, 'asset.baseUrl': 'http://127.0.0.1:4100/abc' });
    const nativeConfirm = vi.spyOn(window, 'confirm');
    expect(await askConfirm('Excluir a música?')).toBe(false);
    expect(nativeConfirm).not.toHaveBeenCalled();

    expect(await convertFileSrc('/docs/HinovaPro/midia/videos/culto 1.mp4')).toBe(
      'http://127.0.0.1:4100/abc/docs/HinovaPro/midia/videos/culto%201.mp4',
    );
    await convertFileSrc('/docs/b.png');
    expect(bridge.call.mock.calls.filter(([, operation]) => operation === 'baseUrl')).toHaveLength(1);
  });
});

describe('outside the shell', () => {
  it('takes the browser fallbacks', async () => {
    const browserConfirm = vi.spyOn(window, 'confirm').mockReturnValue(true);
    expect(await askConfirm('Excluir?')).toBe(true);
    expect(browserConfirm).toHaveBeenCalledWith('Excluir?');
    expect(await openDialog({ multiple: true })).toBeNull();
    expect(await currentWindow().isMaximized()).toBe(false);
    expect(await availableMonitors()).toHaveLength(1);
    expect(await convertFileSrc('https://exemplo.com/a.mp4')).toBe('https://exemplo.com/a.mp4');
    await expect(readTextFile('/x')).rejects.toThrow('não está disponível');

    const seen: unknown[] = [];
    listen('slide', (payload) => seen.push(payload));
    await emit('slide', 7);
    expect(seen).toEqual([7]);
  });

  it('computes path text like the host does', async () => {
    expect(await join('/docs/', '../x', '', './HinovaPro', 'temas.json')).toBe('/x/HinovaPro/temas.json');
    expect(await join('/a', '/b')).toBe('/b');
    expect(await normalize('/a//b/./c/')).toBe('/a/b/c');
    expect(await dirname('/a/b/c.txt')).toBe('/a/b');
    expect(await dirname('c.txt')).toBe('.');
    expect(await dirname('/a')).toBe('/');
    expect(await basename('/a/cântico.hinv', '.hinv')).toBe('cântico');
    expect(await extname('/a/c.tar.gz')).toBe('gz');
    expect(await extname('/home/.bashrc')).toBe('');
  });

  it('encodes media paths byte by byte, as the host decodes them', () => {
    expect(encodePath('/Documentos/Mídia/a b#?.mp4')).toBe('/Documentos/M%C3%ADdia/a%20b%23%3F.mp4');
    expect(assetAddress('http://127.0.0.1:1/t', '/x.png')).toBe('http://127.0.0.1:1/t/x.png');
  });
});
