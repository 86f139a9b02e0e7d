// The two Bible services behind one pair of calls: a chapter from the Brazilian API (with the
// collection's BLJ as its fallback) and a chapter from the open text collection. Both answer
// with the chapter's verse strings, an empty list when nothing could be fetched; neither ever
// fails outward, and the caller decides what an empty chapter means. Every chapter a service
// served is kept on the device and looked up there first (chapterCache.ts).
import { apiBookAbbrev, standardBookId } from './books';
import type { ChapterCache, ChapterKey } from './chapterCache';
import { createCollectionClient, type CollectionClient } from './collectionClient';
import { BIBLE_REQUEST_TIMEOUT_MS, requestJson, type Fetcher } from './requestJson';
import { FALLBACK_COLLECTION_VERSION, normaliseVersion } from './translations';
import { apiVerseStrings, collectionVerseString } from './verseStrings';

export interface BibleAddresses {
  /** The Brazilian API's base address, "/api" included, without a trailing "/". */
  bibleApi: string;
  /** The collection's endpoint, without a trailing "/". */
  bibleCollection: string;
}

export interface BibleSourcesOptions {
  addresses: () => Promise<BibleAddresses>;
  fetch: Fetcher;
  timeoutMs?: number;
  cache?: ChapterCache | null;
}

export interface BibleSources {
  fromApi(version: string, bookAbbrev: string, chapter: number): Promise<string[]>;
  fromCollection(version: string, bookId: string, chapter: number): Promise<string[]>;
}

/** The collection's plain-text chapters end well before this verse. */
const LAST_VERSE = 999;

/** The Brazilian API's address of one chapter. */
export function apiChapterAddress(base: string, version: string, bookAbbrev: string, chapter: number): string {
  const path = [normaliseVersion(version), apiBookAbbrev(bookAbbrev), String(chapter)].map(encodeURIComponent).join('/');
  return `${base.replace(/\/+$/, '')}/verses/${path}`;
}

export function createBibleSources({ addresses, fetch, timeoutMs = BIBLE_REQUEST_TIMEOUT_MS, cache = null }: BibleSourcesOptions): BibleSources {
  let client: { endpoint: string; client: CollectionClient } | null = null;

  function collectionClient(endpoint: string): CollectionClient {
    if (client?.endpoint !== endpoint) client = { endpoint, client: createCollectionClient({ endpoint, fetch, timeoutMs }) };
    return client.client;
  }

  async function cached(key: ChapterKey, fetchChapter: () => Promise<string[]>): Promise<string[]> {
    const kept = cache?.get(key);
    if (kept) return kept;
    const verses = await fetchChapter();
    if (verses.length > 0) cache?.put(key, verses);
    return verses;
  }

  async function fromCollection(version: string, bookId: string, chapter: number): Promise<string[]> {
    const code = version.trim().toLowerCase();
    const key: ChapterKey = { provider: 'acervo', version: code, book: bookId, chapter };
    try {
      return await cached(key, async () => {
        const collection = await collectionClient((await addresses()).bibleCollection).fetchCollection();
        const book = await collection.fetchBook(code, bookId);
        return book.getList(chapter, 1, LAST_VERSE).flatMap((verse) => collectionVerseString(verse.verse, verse.content) ?? []);
      });
    } catch (error) {
      console.error(`Erro ao buscar o capítulo ${chapter} de ${bookId} na tradução ${code} (fetch(bible)):`, error);
      return [];
    }
  }

  async function askApi(version: string, book: string, chapter: number): Promise<string[]> {
    const address = apiChapterAddress((await addresses()).bibleApi, version, book, chapter);
    try {
      const answer = await requestJson(fetch, address, timeoutMs);
      const verses = answer.ok ? apiVerseStrings(answer.body) : [];
      if (verses.length === 0) {
        console.warn(
          `A Bíblia Digital não trouxe versículos (versão ${version}, livro ${book}, capítulo ${chapter}, status ${answer.status}); tentando fetch(bible).`,
        );
      }
      return verses;
    } catch (error) {
      console.warn(`Falha na Bíblia Digital (versão ${version}, livro ${book}, capítulo ${chapter}); tentando fetch(bible):`, error);
      return [];
    }
  }

  async function fromApi(version: string, bookAbbrev: string, chapter: number): Promise<string[]> {
    const code = normaliseVersion(version);
    const book = apiBookAbbrev(bookAbbrev);
    const key: ChapterKey = { provider: 'escrituras', version: code, book, chapter };
    const verses = await cached(key, () => askApi(code, book, chapter));
    if (verses.length > 0) return verses;
    const fallback = await fromCollection(FALLBACK_COLLECTION_VERSION, standardBookId(book), chapter);
    if (fallback.length === 0) console.error(`Todos os provedores falharam (versão ${code}, livro ${book}, capítulo ${chapter}).`);
    return fallback;
  }

  return { fromApi, fromCollection };
}
