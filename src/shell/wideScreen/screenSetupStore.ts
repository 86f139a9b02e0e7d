// The wide-screen set-up of one window. Local storage holds the shared copy; in the desktop host
// Documents/HinovaPro/telas/tela-ampla.json mirrors it, so a set-up survives a reinstall and can
// be copied to another computer.
//
// Only the control window reads the file, once at start, and only it writes: the span window
// draws the set-up its frame carries. (A span window that read the file itself could open in the
// middle of a write, put the old file into local storage and make every window revert the edit.)
//
// Failures never interrupt: a local-storage failure is ignored, a file failure is logged and the
// set-up in memory keeps the change (saving) or stays as it was (loading).
import { fileAccess as installedFileAccess, type FileAccess } from '../../lib/fileAccess';
import { GuardedJsonFile } from '../../lib/guardedJsonFile';
import { isRecord } from '../../lib/isRecord';
import { defaultScreenSetup, restoreScreenSetup, type ScreenSetup } from '../../model/screenSetup';

export const SCREEN_SETUP_STORAGE_KEY = 'hinovapro_screen_setup';
export const SCREEN_SETUP_CHANGED_EVENT = 'hinovapro-screen-setup-changed';
const SCREEN_SETUP_FOLDER = ['HinovaPro', 'telas'] as const;
const SCREEN_SETUP_FILE = 'tela-ampla.json';

export interface ScreenSetupStoreEnvironment {
  storage: Pick<Storage, 'getItem' | 'setItem'> | null;
  events: Pick<Window, 'addEventListener' | 'removeEventListener' | 'dispatchEvent'> | null;
  /** The host's file access; null outside the desktop host. */
  files: () => FileAccess | null;
  now: () => number;
}

/** The set-up held in a JSON text; missing or broken text gives the default. */
function parseStoredSetup(text: string | null): ScreenSetup {
  if (text === null || text.trim() === '') return defaultScreenSetup();
  try {
    return restoreScreenSetup(JSON.parse(text));
  } catch {
    return defaultScreenSetup();
  }
}

export class ScreenSetupStore {
  private setup: ScreenSetup;
  private readonly file: GuardedJsonFile;

  constructor(private readonly env: ScreenSetupStoreEnvironment) {
    this.setup = this.readStorage();
    this.file = new GuardedJsonFile({ files: env.files, folder: SCREEN_SETUP_FOLDER, name: SCREEN_SETUP_FILE, accepts: isRecord, now: env.now });
  }

  current(): ScreenSetup {
    return this.setup;
  }

  /** Replaces the set-up everywhere at once; resolves when the file is written (or failed). Never rejects. */
  async save(setup: ScreenSetup): Promise<void> {
    this.setup = setup;
    this.writeStorage();
    this.notify();
    try {
      await this.file.write(setup);
    } catch (error) {
      console.error('Erro ao salvar tela ampla:', error);
    }
  }

  /** The control window's start: a readable file wins over local storage. Never rejects. */
  async loadFromFile(): Promise<void> {
    try {
      const { value } = await this.file.read();
      if (value === null) return;
      this.setup = restoreScreenSetup(value);
      this.writeStorage();
      this.notify();
    } catch (error) {
      console.error('Erro ao carregar tela ampla:', error);
    }
  }

  /**
   * Re-reads local storage when another window changed the key, and calls `listener` after every
   * change seen by this window. Returns the function that stops listening.
   */
  subscribe(listener: () => void): () => void {
    const events = this.env.events;
    if (!events) return () => {};
    const onStorage = (event: Event) => {
      const key = (event as StorageEvent).key;
      if (key !== SCREEN_SETUP_STORAGE_KEY && key !== null) return;
      this.setup = this.readStorage();
      listener();
    };
    events.addEventListener(SCREEN_SETUP_CHANGED_EVENT, listener);
    events.addEventListener('storage', onStorage);
    return () => {
      events.removeEventListener(SCREEN_SETUP_CHANGED_EVENT, listener);
      events.removeEventListener('storage', onStorage);
    };
  }

  private readStorage(): ScreenSetup {
    try {
      return parseStoredSetup(this.env.storage?.getItem(SCREEN_SETUP_STORAGE_KEY) ?? null);
    } catch {
      return defaultScreenSetup();
    }
  }

  private writeStorage(): void {
    try {
      this.env.storage?.setItem(SCREEN_SETUP_STORAGE_KEY, JSON.stringify(this.setup));
    } catch {
      // A full or refused local storage must not stop the operator: memory and the file still
      // hold the change.
    }
  }

  private notify(): void {
    this.env.events?.dispatchEvent(new Event(SCREEN_SETUP_CHANGED_EVENT));
  }
}

let windowStore: ScreenSetupStore | null = null;

/** This window's set-up, read from local storage on first use. */
export function screenSetupStore(): ScreenSetupStore {
  if (!windowStore) {
    const hasWindow = typeof window !== 'undefined';
    let storage: Storage | null = null;
    try {
      storage = hasWindow ? window.localStorage : null;
    } catch {
      // Refused storage: the set-up lives in memory only.
    }
    windowStore = new ScreenSetupStore({ storage, events: hasWindow ? window : null, files: installedFileAccess, now: Date.now });
  }
  return windowStore;
}
