// The two Bible services in their documented shapes, served by fixture servers
// (fixtureServer.ts) from a small library of chapters the test writes:
// - the Brazilian API "A Bíblia Digital": GET <base>/verses/<version>/<abbrev>/<chapter> →
//   { book, chapter: { number, verses }, verses: [{ number, text }] }, 404 { msg } when unknown;
// - the open text collection "fetch(bible)": GET /manifest.json → { translations: { <code>:
//   { books: { <id>: <name> } } } } and GET /bibles/<code>/txt/<id>.json → { contents }, where
//   contents[chapter][verse] is the verse's list of pieces (strings are text; objects such as
//   { type: 'note', contents } are not).
// The API's base address is the server's address followed by "/api", as the real service's.
import type { FixtureServer } from './fixtureServer';

/** Verse texts of a chapter, verse 1 first. */
export type ChapterTexts = readonly string[];
/** Pieces of each verse of a chapter, verse 1 first (collection form). */
export type ChapterPieces = readonly (readonly unknown[])[];

/** version → Portuguese abbreviation → chapter → verse texts. */
export type ApiLibrary = Record<string, Record<string, Record<number, ChapterTexts>>>;
/** translation code → standard book id → chapter → verse texts or pieces. */
export type CollectionLibrary = Record<string, Record<string, Record<number, ChapterTexts | ChapterPieces>>>;

export const API_PATH = '/api';

/** A chapter of plain verse texts: "<book> <chapter>:<verse> …", numbered from 1. */
export function sampleChapter(label: string, chapter: number, count: number): string[] {
  return Array.from({ length: count }, (_, index) => `Texto de ${label} ${chapter}:${index + 1}.`);
}

export function apiChapterBody(abbrev: string, chapter: number, texts: ChapterTexts): unknown {
  return {
    book: { abbrev: { pt: abbrev, en: abbrev }, name: abbrev, author: '', group: '', version: '' },
    chapter: { number: chapter, verses: texts.length },
    verses: texts.map((text, index) => ({ number: index + 1, text })),
  };
}

const API_CHAPTER = new RegExp(`^${API_PATH}/verses/([^/]+)/([^/]+)/(\\d+)$`);

/** Answers the API's chapter route from the library (404 for anything it does not hold). */
export function serveApi(server: FixtureServer, library: ApiLibrary): void {
  server.route('GET', API_CHAPTER, (request) => {
    const [, version, abbrev, chapter] = API_CHAPTER.exec(request.path) ?? [];
    const texts = library[version]?.[abbrev]?.[Number(chapter)];
    return texts ? { body: apiChapterBody(abbrev, Number(chapter), texts) } : { status: 404, body: { msg: 'Not found' } };
  });
}

const asPieces = (verse: string | readonly unknown[]) => (typeof verse === 'string' ? [verse] : verse);

export function collectionBookBody(chapters: Record<number, ChapterTexts | ChapterPieces>): unknown {
  const last = Math.max(0, ...Object.keys(chapters).map(Number));
  const contents: unknown[] = [[]];
  for (let chapter = 1; chapter <= last; chapter++) contents.push([[], ...(chapters[chapter] ?? []).map(asPieces)]);
  return { contents };
}

export function collectionManifestBody(library: CollectionLibrary): unknown {
  const translations: Record<string, unknown> = {};
  for (const [code, books] of Object.entries(library)) {
    translations[code] = { name: { local: code }, books: Object.fromEntries(Object.keys(books).map((id) => [id, id])) };
  }
  return { translations };
}

const COLLECTION_BOOK = /^\/bibles\/([^/]+)\/txt\/([^/]+)\.json$/;

/** Answers the manifest and the plain-text books from the library (404 for any other book). */
export function serveCollection(server: FixtureServer, library: CollectionLibrary): void {
  server.route('GET', '/manifest.json', () => ({ body: collectionManifestBody(library) }));
  server.route('GET', COLLECTION_BOOK, (request) => {
    const [, code, id] = COLLECTION_BOOK.exec(request.path) ?? [];
    const book = library[code]?.[id];
    return book ? { body: collectionBookBody(book) } : { status: 404, body: 'Not found' };
  });
}
