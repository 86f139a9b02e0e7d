import { afterEach, describe, expect, it, vi } from 'vitest';
import type { HinovaBridge } from './bridge';
import { hostMediaImporter } from './hostMediaImporter';

/** A bridge whose "media.import" answer the test releases, and which delivers host events. */
function importBridge() {
  const listeners = new Map<string, Set<(payload: unknown) => void>>();
  let answer: (jobId: unknown) => void = () => {};
  const call = vi.fn((_service: string, operation: string) =>
    operation === 'import' ? new Promise((resolve) => (answer = resolve)) : Promise.resolve(null),
  );
  window.__HINOVA__ = {
    windowLabel: 'main',
    invoke: vi.fn(),
    call,
    listen: (event: string, handler: (payload: unknown) => void) => {
      const set = listeners.get(event) ?? new Set();
      set.add(handler);
      listeners.set(event, set);
      return () => void set.delete(handler);
    },
  } as unknown as HinovaBridge;
  const deliver = (event: string, payload: unknown) => {
    for (const handler of listeners.get(event) ?? []) handler(payload);
  };
  return { call, deliver, answer: (jobId: unknown) => answer(jobId), listening: () => [...listeners.values()].reduce((n, set) => n + set.size, 0) };
}

afterEach(() => {
  delete window.__HINOVA__;
});

const ITEMS = [
  { source: '/fora/a.png', targetFolder: '/docs/HinovaPro/midia/imagens', name: 'a.png' },
  { source: '/fora/b.mp4', targetFolder: '/docs/HinovaPro/midia/imagens', name: 'b.mp4' },
];

describe('hostMediaImporter', () => {
  it('keeps events that overtake the job id, ignores other jobs, and stops listening when done', async () => {
    const bridge = importBridge();
    const progress = vi.fn();
    const running = hostMediaImporter().run(ITEMS, progress);

    bridge.deliver('media-import-progress', { jobId: 'j7', file: 'a.png', index: 1, count: 2, bytesDone: 5, bytesTotal: 10 });
    bridge.answer('j7');
    await vi.waitFor(() => expect(progress).toHaveBeenCalledTimes(1));
    bridge.deliver('media-import-progress', { jobId: 'j8', file: 'x.png', index: 1, count: 1, bytesDone: 1, bytesTotal: 1 });
    bridge.deliver('media-import-progress', { jobId: 'j7', file: 'b.mp4', index: 2, count: 2, bytesDone: 10, bytesTotal: 20 });
    bridge.deliver('media-import-done', {
      jobId: 'j7',
      copied: [{ file: 'a.png', path: '/docs/HinovaPro/midia/imagens/a.png' }],
      failed: [{ file: 'b.mp4', source: '/fora/b.mp4', code: 'no_space', message: 'ENOSPC' }],
      cancelled: false,
    });

    expect(await running).toEqual({ copied: ['a.png'], failed: [{ name: 'b.mp4', code: 'no_space', message: 'ENOSPC' }], cancelled: false });
    expect(progress.mock.calls.map(([p]) => p)).toEqual([
      { index: 0, name: 'a.png', bytesDone: 5, bytesTotal: 10 },
      { index: 1, name: 'b.mp4', bytesDone: 10, bytesTotal: 20 },
    ]);
    expect(bridge.call).toHaveBeenCalledWith('media', 'import', { items: ITEMS });
    expect(bridge.listening()).toBe(0);
  });

  it('cancels the running job by its id', async () => {
    const bridge = importBridge();
    const importer = hostMediaImporter();
    const running = importer.run(ITEMS, () => {});
    bridge.answer('j1');
    await vi.waitFor(() => expect(bridge.call).toHaveBeenCalledWith('media', 'import', { items: ITEMS }));
    await new Promise((r) => setTimeout(r, 0));
    await importer.cancel();
    expect(bridge.call).toHaveBeenLastCalledWith('media', 'cancelImport', { jobId: 'j1' });
    bridge.deliver('media-import-done', { jobId: 'j1', copied: [], failed: [], cancelled: true });
    expect(await running).toMatchObject({ cancelled: true });
  });
});
