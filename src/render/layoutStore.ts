// The layout store of one window: the user's layouts and which layout each output kind uses.
// Local storage holds the shared copy (all windows read it; the control window writes it); in the
// desktop host the file Documents/HinovaPro/layouts/layouts.json mirrors it and, when present,
// replaces it once at start. Built-ins are never stored.
//
// Failures never interrupt: a local-storage failure is ignored, a file failure is logged and the
// store in memory keeps the change (saving) or stays as it was (loading).
import { isRecord } from '../lib/isRecord';
import { timeId } from '../lib/timeId';
import { fileAccess as installedFileAccess, joinPath, type FileAccess } from '../lib/fileAccess';
import { builtinLayouts, DEFAULT_LAYOUT_ID } from './builtinLayouts';
import type { Layout, OutputKind } from '../model/layoutTypes';

export const LAYOUTS_STORAGE_KEY = 'hinovapro_output_layouts';
export const LAYOUTS_CHANGED_EVENT = 'hinovapro-layouts-changed';
export const LAYOUTS_FOLDER = ['HinovaPro', 'layouts'] as const;
export const LAYOUTS_FILE = 'layouts.json';

export interface LayoutStoreData {
  layouts: Layout[];
  assignments: Record<string, string>;
}

export function emptyLayoutStore(): LayoutStoreData {
  return { layouts: [], assignments: {} };
}

function restoreLayout(value: unknown): Layout | null {
  if (!isRecord(value) || typeof value.id !== 'string' || value.id === '') return null;
  return {
    ...(value as unknown as Layout),
    name: typeof value.name === 'string' ? value.name : value.id,
    isBuiltIn: false,
    background: isRecord(value.background) ? (value.background as unknown as Layout['background']) : { source: 'theme' },
    layers: Array.isArray(value.layers) ? (value.layers.filter(isRecord) as unknown as Layout['layers']) : [],
  };
}

/**
 * The store from parsed JSON, leniently: a `layouts` that is not a list is empty, a missing
 * `assignments` is empty. Anything that is not an object gives null (the caller decides).
 */
export function restoreLayoutStore(value: unknown): LayoutStoreData | null {
  if (!isRecord(value)) return null;
  const layouts = Array.isArray(value.layouts)
    ? value.layouts.map(restoreLayout).filter((layout): layout is Layout => layout !== null)
    : [];
  const assignments: Record<string, string> = {};
  if (isRecord(value.assignments)) {
    for (const [key, id] of Object.entries(value.assignments)) if (typeof id === 'string') assignments[key] = id;
  }
  return { layouts, assignments };
}

/** The store held in a JSON text; missing, blank or broken text gives the empty store. */
export function parseStoredLayouts(text: string | null): LayoutStoreData {
  if (text === null || text.trim() === '') return emptyLayoutStore();
  try {
    return restoreLayoutStore(JSON.parse(text)) ?? emptyLayoutStore();
  } catch {
    return emptyLayoutStore();
  }
}

/** The five built-ins in order, then the user's layouts in stored order. */
export function allLayouts(store: LayoutStoreData): Layout[] {
  return [...builtinLayouts(), ...store.layouts];
}

function isOutputKind(key: string): key is OutputKind {
  return Object.hasOwn(DEFAULT_LAYOUT_ID, key);
}

/**
 * The explicit layout when given, else the assigned one; a missing id falls back to the output's
 * built-in default, and an unknown output to "Auditório".
 */
export function layoutForOutput(store: LayoutStoreData, outputKey: string, explicitId?: string | null): Layout {
  const layouts = allLayouts(store);
  const wanted = explicitId || (Object.hasOwn(store.assignments, outputKey) ? store.assignments[outputKey] : undefined);
  const found = wanted ? layouts.find((layout) => layout.id === wanted) : undefined;
  if (found) return found;
  const fallbackId = isOutputKind(outputKey) ? DEFAULT_LAYOUT_ID[outputKey] : DEFAULT_LAYOUT_ID.main;
  return layouts.find((layout) => layout.id === fallbackId)!;
}

export function withSavedLayout(store: LayoutStoreData, layout: Layout): LayoutStoreData {
  const copy: Layout = { ...structuredClone(layout), isBuiltIn: false };
  const index = store.layouts.findIndex((existing) => existing.id === copy.id);
  const layouts = index < 0 ? [...store.layouts, copy] : store.layouts.map((existing, i) => (i === index ? copy : existing));
  return { ...store, layouts };
}

export function withoutLayout(store: LayoutStoreData, id: string): LayoutStoreData {
  const assignments = Object.fromEntries(Object.entries(store.assignments).filter(([, assigned]) => assigned !== id));
  return { layouts: store.layouts.filter((layout) => layout.id !== id), assignments };
}

export function withAssignment(store: LayoutStoreData, outputKey: string, id: string | null | undefined): LayoutStoreData {
  const assignments = { ...store.assignments };
  if (id) assignments[outputKey] = id;
  else delete assignments[outputKey];
  return { ...store, assignments };
}

/** "layout-" + time in base 36 + four random base-36 characters, the form of layout and layer ids. */
export function newLayoutObjectId(prefix: 'layout' | 'layer', now = Date.now()): string {
  return timeId(prefix, now);
}

export interface LayoutStoreEnvironment {
  storage: Pick<Storage, 'getItem' | 'setItem'> | null;
  events: Pick<Window, 'addEventListener' | 'removeEventListener' | 'dispatchEvent'> | null;
  /** The host's file access; null outside the desktop host. */
  files: () => FileAccess | null;
}

/** One window's copy of the store, with its persistence. */
export class LayoutStore {
  private data: LayoutStoreData;

  constructor(private readonly env: LayoutStoreEnvironment) {
    this.data = this.readStorage();
  }

  snapshot(): LayoutStoreData {
    return this.data;
  }

  allLayouts(): Layout[] {
    return allLayouts(this.data);
  }

  assignments(): Record<string, string> {
    return { ...this.data.assignments };
  }

  layoutForOutput(outputKey: string, explicitId?: string | null): Layout {
    return layoutForOutput(this.data, outputKey, explicitId);
  }

  // The three changes resolve with whether the file write worked (true outside the desktop host,
  // where local storage is the only copy), so the editor can keep its unsaved mark and say so
  // instead of losing the change at the next start.
  saveLayout(layout: Layout): Promise<boolean> {
    return this.replace(withSavedLayout(this.data, layout));
  }

  deleteLayout(id: string): Promise<boolean> {
    return this.replace(withoutLayout(this.data, id));
  }

  assignLayout(outputKey: string, id: string | null | undefined): Promise<boolean> {
    return this.replace(withAssignment(this.data, outputKey, id));
  }

  /**
   * Called once when the interface starts in a window: a non-blank file replaces the store and is
   * written back to local storage. Resolves when done; never rejects.
   */
  async loadFromFile(): Promise<void> {
    const files = this.env.files();
    if (!files) return;
    try {
      const path = joinPath(await files.documentDir(), ...LAYOUTS_FOLDER, LAYOUTS_FILE);
      if (!(await files.exists(path))) return;
      const text = await files.readTextFile(path);
      if (text.trim() === '') return;
      const restored = restoreLayoutStore(JSON.parse(text));
      if (!restored) throw new Error('o arquivo de layouts não contém um objeto JSON');
      this.data = restored;
      this.writeStorage();
      this.notify();
    } catch (error) {
      console.error('Erro ao carregar layouts:', error);
    }
  }

  /**
   * Re-reads local storage when another window changed the key, and calls `listener` after every
   * change seen by this window. Returns the function that stops listening.
   */
  subscribe(listener: () => void): () => void {
    const events = this.env.events;
    if (!events) return () => {};
    const onChanged = () => listener();
    const onStorage = (event: Event) => {
      if ((event as StorageEvent).key !== LAYOUTS_STORAGE_KEY && (event as StorageEvent).key !== null) return;
      this.data = this.readStorage();
      listener();
    };
    events.addEventListener(LAYOUTS_CHANGED_EVENT, onChanged);
    events.addEventListener('storage', onStorage);
    return () => {
      events.removeEventListener(LAYOUTS_CHANGED_EVENT, onChanged);
      events.removeEventListener('storage', onStorage);
    };
  }

  private async replace(next: LayoutStoreData): Promise<boolean> {
    this.data = next;
    this.writeStorage();
    this.notify();
    return this.writeFile();
  }

  private readStorage(): LayoutStoreData {
    try {
      return parseStoredLayouts(this.env.storage?.getItem(LAYOUTS_STORAGE_KEY) ?? null);
    } catch {
      return emptyLayoutStore();
    }
  }

  private writeStorage(): void {
    try {
      this.env.storage?.setItem(LAYOUTS_STORAGE_KEY, JSON.stringify(this.data));
    } catch {
      // A full or refused local storage must not stop the operator: the store in memory and the
      // file still hold the change.
    }
  }

  private notify(): void {
    this.env.events?.dispatchEvent(new Event(LAYOUTS_CHANGED_EVENT));
  }

  private async writeFile(): Promise<boolean> {
    const files = this.env.files();
    if (!files) return true;
    try {
      const folder = joinPath(await files.documentDir(), ...LAYOUTS_FOLDER);
      await files.mkdir(folder);
      await files.writeTextFile(joinPath(folder, LAYOUTS_FILE), JSON.stringify(this.data, null, 2));
      return true;
    } catch (error) {
      console.error('Erro ao salvar layouts:', error);
      return false;
    }
  }
}

let windowStore: LayoutStore | null = null;

/** This window's store, read from local storage on first use. */
export function layoutStore(): LayoutStore {
  if (!windowStore) {
    const hasWindow = typeof window !== 'undefined';
    windowStore = new LayoutStore({
      storage: hasWindow ? safeLocalStorage() : null,
      events: hasWindow ? window : null,
      files: installedFileAccess,
    });
  }
  return windowStore;
}

function safeLocalStorage(): Storage | null {
  try {
    return window.localStorage;
  } catch {
    return null;
  }
}
