// Chapters kept on this device, so a church that loses the network mid-service still reaches
// every chapter fetched before. Each non-empty chapter a service served is kept under the
// provider, version, book and chapter that actually served it (a fallback's text under the
// fallback's translation, never the one asked for), in one local-storage value shared by the
// program's windows.
//
// The value is bounded (least recently used out first) so it never takes room the library
// needs; a damaged value reads as empty; a write that fails drops the whole cache.
import { isRecord } from '../lib/isRecord';
import type { BibleProvider } from './translations';

export const BIBLE_CHAPTERS_KEY = 'hinovapro_bible_chapters';

/** Characters the stored value may take. */
export const BIBLE_CHAPTERS_MAX_CHARS = 1_000_000;

/** How long after a read its new order is written (a later write takes it along). */
export const ORDER_SAVE_DELAY_MS = 2_000;

export interface ChapterKey {
  provider: BibleProvider;
  version: string;
  /** The book as the service was asked: an abbreviation ("jo") or a standard id ("jhn"). */
  book: string;
  chapter: number;
}

export interface ChapterCache {
  get(key: ChapterKey): string[] | null;
  put(key: ChapterKey, verses: readonly string[]): void;
}

export type ChapterStorage = Pick<Storage, 'getItem' | 'setItem' | 'removeItem'>;

const keyText = ({ provider, version, book, chapter }: ChapterKey) => `${provider}|${version}|${book}|${chapter}`;

const isVerseList = (value: unknown): value is string[] =>
  Array.isArray(value) && value.length > 0 && value.every((verse) => typeof verse === 'string');

// Characters one entry adds to the stored object: "key":[...] and its comma.
const entrySize = (key: string, verses: readonly string[]) => JSON.stringify(key).length + 1 + JSON.stringify(verses).length + 1;

export function createChapterCache(storage: ChapterStorage | null, maxChars: number = BIBLE_CHAPTERS_MAX_CHARS): ChapterCache {
  // Oldest first; a Map keeps insertion order, and a read moves its entry to the end.
  let entries: Map<string, string[]> | null = null;
  let size = 0;
  // A read only changes the order, so it is written a while later, well after the chapter has
  // been shown: writing a value near the bound takes a frame's worth of time. Losing it (the
  // program closed first) only loses recency.
  let orderSave: ReturnType<typeof setTimeout> | null = null;

  function load(): Map<string, string[]> {
    if (entries) return entries;
    entries = new Map();
    size = 1; // the braces, less the last entry's comma
    let stored: unknown = null;
    try {
      stored = JSON.parse(storage?.getItem(BIBLE_CHAPTERS_KEY) ?? 'null');
    } catch {
      stored = null;
    }
    if (isRecord(stored)) {
      for (const [key, verses] of Object.entries(stored)) {
        if (!isVerseList(verses)) continue;
        entries.set(key, verses);
        size += entrySize(key, verses);
      }
    }
    return entries;
  }

  function save(): void {
    if (orderSave !== null) clearTimeout(orderSave);
    orderSave = null;
    if (!storage || !entries) return;
    try {
      storage.setItem(BIBLE_CHAPTERS_KEY, JSON.stringify(Object.fromEntries(entries)));
    } catch (error) {
      console.error('Erro ao salvar capítulo da Bíblia:', error);
      entries = new Map();
      size = 1;
      try {
        storage.removeItem(BIBLE_CHAPTERS_KEY);
      } catch {
        // Nothing more can be given back.
      }
    }
  }

  function saveOrderLater(): void {
    orderSave ??= setTimeout(save, ORDER_SAVE_DELAY_MS);
  }

  return {
    get(key) {
      const all = load();
      const text = keyText(key);
      const verses = all.get(text);
      if (!verses) return null;
      if ([...all.keys()].at(-1) !== text) {
        all.delete(text);
        all.set(text, verses);
        saveOrderLater();
      }
      return [...verses];
    },
    put(key, verses) {
      if (verses.length === 0) return;
      const all = load();
      const text = keyText(key);
      const added = entrySize(text, verses);
      if (1 + added > maxChars) return;
      const previous = all.get(text);
      if (previous) {
        size -= entrySize(text, previous);
        all.delete(text);
      }
      for (const [oldest, oldVerses] of all) {
        if (size + added <= maxChars) break;
        all.delete(oldest);
        size -= entrySize(oldest, oldVerses);
      }
      all.set(text, [...verses]);
      size += added;
      save();
    },
  };
}
