import { expect, it, vi } from 'vitest';
import { openIndexedDbBulk } from './indexedDbPersistence';

/** Just enough of IndexedDB for one stored value and a write transaction that the disk refuses. */
function refusingFactory() {
  const request = <T,>(result: T) => {
    const req = { result, onsuccess: null as null | (() => void), onerror: null, onupgradeneeded: null };
    queueMicrotask(() => req.onsuccess?.());
    return req;
  };
  const database = {
    transaction(_name: string, mode: string) {
      const transaction = {
        error: mode === 'readwrite' ? new DOMException('disco cheio', 'QuotaExceededError') : null,
        onabort: null as null | (() => void),
        objectStore: () => ({
          getAllKeys: () => request(['hinovapro_songs_u']),
          getAll: () => request(['[]']),
          put: () => {},
          delete: () => {},
        }),
      };
      if (mode === 'readwrite') setTimeout(() => transaction.onabort?.(), 0);
      return transaction;
    },
  };
  return { open: () => request(database) } as unknown as IDBFactory;
}

it('reads the stored values, and a batch the disk refuses is reported once', async () => {
  const onError = vi.fn();
  const bulk = await openIndexedDbBulk(refusingFactory(), onError);
  expect([...bulk.values]).toEqual([['hinovapro_songs_u', '[]']]);
  bulk.persistence.put('hinovapro_songs_u', '[1]');
  bulk.persistence.put('hinovapro_songs_u', '[1,2]');
  await vi.waitFor(() => expect(onError).toHaveBeenCalledOnce());
  expect((onError.mock.calls[0][0] as DOMException).name).toBe('QuotaExceededError');
});
