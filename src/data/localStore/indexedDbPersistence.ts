// IndexedDB behind the bulky keys of the local store: everything is read once at start into a
// memory mirror, and each write is put in the background, the latest value of a key winning.
// IndexedDB lives in the same data folder as web storage, so it survives restarts and is shared
// by the windows of the program, like web storage.
import type { BulkPersistence } from './storage';

const DATABASE = 'hinovapro';
const VALUES = 'valores';

function request<T>(req: IDBRequest<T>): Promise<T> {
  return new Promise((resolve, reject) => {
    req.onsuccess = () => resolve(req.result);
    req.onerror = () => reject(req.error);
  });
}

function openDatabase(factory: IDBFactory): Promise<IDBDatabase> {
  const open = factory.open(DATABASE, 1);
  open.onupgradeneeded = () => open.result.createObjectStore(VALUES);
  return request(open);
}

export interface LoadedBulk {
  values: Map<string, string>;
  persistence: BulkPersistence;
}

/** Reads every stored value; rejects when IndexedDB is missing or fails to open. */
export async function openIndexedDbBulk(factory: IDBFactory, onError: (error: unknown) => void): Promise<LoadedBulk> {
  const database = await openDatabase(factory);
  const read = database.transaction(VALUES, 'readonly').objectStore(VALUES);
  const [keys, values] = await Promise.all([request(read.getAllKeys()), request(read.getAll())]);
  const loaded = new Map<string, string>();
  keys.forEach((key, index) => {
    if (typeof key === 'string' && typeof values[index] === 'string') loaded.set(key, values[index] as string);
  });

  // One transaction per write would queue thousands while the operator types; the values of one
  // turn of the event loop go together, and a transaction carries only each key's last value.
  let pending = new Map<string, string | null>();
  let scheduled = false;
  function flush() {
    scheduled = false;
    const batch = pending;
    pending = new Map();
    try {
      const transaction = database.transaction(VALUES, 'readwrite');
      const store = transaction.objectStore(VALUES);
      for (const [key, value] of batch) {
        if (value === null) store.delete(key);
        else store.put(value, key);
      }
      // A full disk aborts the transaction (QuotaExceededError) without an error event; a failed
      // request aborts it too, so the abort alone reports every lost batch once.
      transaction.onabort = () => onError(transaction.error);
    } catch (error) {
      onError(error);
    }
  }
  function queue(key: string, value: string | null) {
    pending.set(key, value);
    if (!scheduled) {
      scheduled = true;
      queueMicrotask(flush);
    }
  }
  return { values: loaded, persistence: { put: (key, value) => queue(key, value), remove: (key) => queue(key, null) } };
}
