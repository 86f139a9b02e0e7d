// A small client of the open Bible text collection ("fetch(bible)") with the four operations
// the program needs: make a client for an endpoint, fetch the manifest (the collection), fetch
// a translation's book in plain-text form, and list the verses of one chapter.
//
// Answers are remembered by address for the client's life, a pending request is shared by
// every caller of the same address, and a failed one is forgotten so the next call tries
// again. The collection's published client library remembers the same way but cannot cancel a
// request, so one hung request would stay pending, and be handed to every later caller, for
// the whole run; here every request gives up at its deadline (requestJson.ts).
//
// Shapes read (the rest of each document is ignored):
//   manifest.json                    { translations: { <code>: { books: { <book id>: … } } } }
//   bibles/<code>/txt/<book id>.json { contents: [[], [[], [<piece>, …], …], …] }
// contents[chapter][verse] holds a verse's pieces: a text piece is a string, anything else
// (headings, notes) is not text.
import { isRecord } from '../lib/isRecord';
import { STANDARD_BOOK_IDS } from './books';
import { BibleRequestError, requestJson, type Fetcher } from './requestJson';

export interface CollectionVerse {
  chapter: number;
  verse: number;
  content: readonly unknown[];
}

export interface CollectionBook {
  /** The verses of one chapter from `fromVerse` to `toVerse` that the book holds. */
  getList(chapter: number, fromVerse: number, toVerse: number): CollectionVerse[];
}

export interface Collection {
  /** Rejects for a book id that is not standard, or a translation that lacks the book. */
  fetchBook(translation: string, bookId: string): Promise<CollectionBook>;
}

export interface CollectionClient {
  fetchCollection(): Promise<Collection>;
}

export interface CollectionClientOptions {
  /** The collection's address, without a trailing "/". */
  endpoint: string;
  fetch: Fetcher;
  timeoutMs: number;
}

function bookOf(body: unknown, address: string): CollectionBook {
  if (!isRecord(body) || !Array.isArray(body.contents)) throw new BibleRequestError(`Livro em formato inesperado: ${address}`, address);
  const chapters: unknown[] = body.contents;
  return {
    getList(chapter, fromVerse, toVerse) {
      const verses = chapters[chapter];
      if (!Array.isArray(verses)) return [];
      const list: CollectionVerse[] = [];
      for (let verse = Math.max(1, fromVerse); verse <= Math.min(toVerse, verses.length - 1); verse++) {
        const content: unknown = verses[verse];
        if (Array.isArray(content)) list.push({ chapter, verse, content });
      }
      return list;
    },
  };
}

function booksOf(manifest: unknown, translation: string): Record<string, unknown> | null {
  if (!isRecord(manifest) || !isRecord(manifest.translations)) return null;
  const entry = manifest.translations[translation];
  return isRecord(entry) && isRecord(entry.books) ? entry.books : null;
}

export function createCollectionClient({ endpoint, fetch, timeoutMs }: CollectionClientOptions): CollectionClient {
  const remembered = new Map<string, Promise<unknown>>();

  function getJson(address: string): Promise<unknown> {
    const known = remembered.get(address);
    if (known) return known;
    const pending = requestJson(fetch, address, timeoutMs).then((answer) => {
      if (!answer.ok) throw new BibleRequestError(`${answer.status} ${answer.statusText}: ${address}`, address, answer.status);
      return answer.body;
    });
    remembered.set(address, pending);
    pending.catch(() => {
      if (remembered.get(address) === pending) remembered.delete(address);
    });
    return pending;
  }

  return {
    async fetchCollection() {
      const manifest = await getJson(`${endpoint}/manifest.json`);
      if (!isRecord(manifest) || !isRecord(manifest.translations)) throw new Error(`Manifesto em formato inesperado: ${endpoint}`);
      return {
        async fetchBook(translation, bookId) {
          if (!STANDARD_BOOK_IDS.has(bookId)) throw new Error(`Livro desconhecido: ${bookId}`);
          const books = booksOf(manifest, translation);
          if (!books) throw new Error(`Tradução não encontrada: ${translation}`);
          if (!Object.hasOwn(books, bookId)) throw new Error(`A tradução ${translation} não tem o livro ${bookId}`);
          const address = `${endpoint}/bibles/${encodeURIComponent(translation)}/txt/${bookId}.json`;
          return bookOf(await getJson(address), address);
        },
      };
    },
  };
}
