// The local store of this page, opened once: web storage for the small keys and IndexedDB for
// the bulky ones (a page without IndexedDB keeps everything in web storage, as before).
import { LocalStore, type LocalStoreOptions } from './localStore';
import { openIndexedDbBulk } from './indexedDbPersistence';
import { memoryStorage, tieredStorage, webStorage, type KeyValueStorage } from './storage';

let opened: Promise<LocalStore> | null = null;

function smallStorage(): KeyValueStorage {
  try {
    return webStorage(window.localStorage);
  } catch {
    return memoryStorage();
  }
}

async function open(options: LocalStoreOptions): Promise<LocalStore> {
  const small = smallStorage();
  if (typeof indexedDB === 'undefined') return new LocalStore(small, options);
  try {
    // The library's writes reach IndexedDB after the call returns: a refusal there (a full disk)
    // is reported like any other failed write, or the operator would believe the library saved.
    let store: LocalStore | null = null;
    const bulk = await openIndexedDbBulk(indexedDB, (error) => store?.writeFailed(error));
    store = new LocalStore(tieredStorage(small, bulk.values, bulk.persistence), options);
    return store;
  } catch (error) {
    console.warn('IndexedDB indisponível, usando só o armazenamento local:', error);
    return new LocalStore(small, options);
  }
}

/** The page's store; the options of the first call win. */
export function pageLocalStore(options: LocalStoreOptions = {}): Promise<LocalStore> {
  opened ??= open(options);
  return opened;
}
