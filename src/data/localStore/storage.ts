// The key–value storage under the local store. Web storage holds about 5 MB per origin, far too
// little for a typed library of thousands of songs, so the bulky per-user keys (library,
// setlists, schedules) live in a mirror held in memory and persisted in IndexedDB, while the
// small keys stay in web storage, shared by every window. Callers see one synchronous storage
// with the same key names either way.

export interface KeyValueStorage {
  getItem(key: string): string | null;
  setItem(key: string, value: string): void;
  removeItem(key: string): void;
  keys(): string[];
}

/** A storage held only in memory (tests, and a page without web storage). */
export function memoryStorage(initial: Record<string, string> = {}): KeyValueStorage {
  const values = new Map(Object.entries(initial));
  return {
    getItem: (key) => values.get(key) ?? null,
    setItem: (key, value) => void values.set(key, String(value)),
    removeItem: (key) => void values.delete(key),
    keys: () => [...values.keys()],
  };
}

/** The web view's local storage as a KeyValueStorage. */
export function webStorage(storage: Storage): KeyValueStorage {
  return {
    getItem: (key) => storage.getItem(key),
    setItem: (key, value) => storage.setItem(key, value),
    removeItem: (key) => storage.removeItem(key),
    keys: () => Array.from({ length: storage.length }, (_, index) => storage.key(index)).filter((key): key is string => key !== null),
  };
}

/** Where the bulky values persist; the mirror holds every one of them in memory. */
export interface BulkPersistence {
  put(key: string, value: string): void;
  remove(key: string): void;
}

/** Keys whose values may grow past web storage's quota. */
export const BULK_KEY = /^hinovapro_(songs|setlists|schedules)_.+$/;

/**
 * Small keys in `small`, bulky ones in `bulk` (already loaded) with writes persisted through
 * `persistence`. A bulky key that an older build left in web storage is read from there until
 * it is first written, then moved.
 */
export function tieredStorage(small: KeyValueStorage, bulk: Map<string, string>, persistence: BulkPersistence): KeyValueStorage {
  return {
    getItem(key) {
      if (BULK_KEY.test(key)) return bulk.get(key) ?? small.getItem(key);
      return small.getItem(key);
    },
    setItem(key, value) {
      if (!BULK_KEY.test(key)) return small.setItem(key, value);
      bulk.set(key, value);
      persistence.put(key, value);
      small.removeItem(key);
    },
    removeItem(key) {
      if (BULK_KEY.test(key) && bulk.delete(key)) persistence.remove(key);
      small.removeItem(key);
    },
    keys: () => [...new Set([...small.keys(), ...bulk.keys()])],
  };
}
