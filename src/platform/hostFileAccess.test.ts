import { afterEach, describe, expect, it, vi } from 'vitest';
import { FileTooLargeError } from '../lib/fileAccess';
import type { HinovaBridge } from './bridge';
import { hostFileAccess } from './hostFileAccess';

function bridgeAnswering(answers: Record<string, unknown>) {
  const call = vi.fn(async (service: string, operation: string) => answers[`${service}.${operation}`] ?? null);
  window.__HINOVA__ = { windowLabel: 'main', invoke: vi.fn(), call, listen: vi.fn() } as unknown as HinovaBridge;
  return call;
}

const entry = (flags: Partial<Record<'isFile' | 'isDirectory' | 'isSymlink', boolean>>) => ({
  isFile: false, isDirectory: false, isSymlink: false, ...flags,
});

afterEach(() => {
  delete window.__HINOVA__;
});

describe('host file access', () => {
  it('refuses a file over maxBytes from its size alone, never asking the host for its text', async () => {
    const call = bridgeAnswering({ 'fs.stat': { ...entry({ isFile: true }), size: 50_000_000, modifiedAt: 1 } });
    const refused = await hostFileAccess.readTextFile('/m/x.hinv', { maxBytes: 20_000_000 }).catch((error) => error);
    expect(refused).toBeInstanceOf(FileTooLargeError);
    expect([refused.size, refused.message]).toEqual([50_000_000, 'O arquivo é grande demais (47,7 MB; limite de 19,1 MB).']);
    expect(call.mock.calls).toEqual([['fs', 'stat', { path: '/m/x.hinv', follow: true }]]);
  });

  it('passes the limit on to the host for a file within it', async () => {
    const call = bridgeAnswering({ 'fs.stat': { ...entry({ isFile: true }), size: 10, modifiedAt: 1 }, 'fs.readTextFile': 'texto' });
    await expect(hostFileAccess.readTextFile('/m/x.hinv', { maxBytes: 20 })).resolves.toBe('texto');
    expect(call).toHaveBeenLastCalledWith('fs', 'readTextFile', { path: '/m/x.hinv', maxBytes: 20 });
  });

  it('names a link as a link even when it leads to a folder, and answers null for nothing there', async () => {
    bridgeAnswering({
      'fs.readDir': [
        { name: 'a', ...entry({ isSymlink: true, isDirectory: true }) },
        { name: 'b', ...entry({ isDirectory: true }) },
        { name: 'c', ...entry({ isFile: true }) },
        { name: 'd', ...entry({}) },
      ],
    });
    expect(await hostFileAccess.readDir('/m')).toEqual([
      { name: 'a', kind: 'symlink' },
      { name: 'b', kind: 'directory' },
      { name: 'c', kind: 'file' },
      { name: 'd', kind: 'other' },
    ]);
    expect(await hostFileAccess.stat('/m/nada')).toBeNull();
  });
});
