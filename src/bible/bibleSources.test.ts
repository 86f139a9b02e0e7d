// @vitest-environment node
// Both Bible services through real HTTP against local fixture servers in the services' shapes.
import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { API_PATH, apiChapterBody, sampleChapter, serveApi, serveCollection } from '../../e2e/support/bibleFixture';
import { startFixtureServer, type FixtureServer } from '../../e2e/support/fixtureServer';
import { createBibleSources, type BibleSources } from './bibleSources';
import { createChapterCache, type ChapterStorage } from './chapterCache';

// Long enough for a loaded machine to answer from loopback; a stall lasts far longer.
const TIMEOUT_MS = 1_000;
const STALL_MS = TIMEOUT_MS * 5;
const JOHN_3 = sampleChapter('João', 3, 36);
const BLJ_JOHN_3 = sampleChapter('BLJ João', 3, 36);

function memoryStorage(): ChapterStorage & { values: Map<string, string> } {
  const values = new Map<string, string>();
  return {
    values,
    getItem: (key) => values.get(key) ?? null,
    setItem: (key, value) => void values.set(key, value),
    removeItem: (key) => void values.delete(key),
  };
}

let api: FixtureServer;
let collection: FixtureServer;

beforeAll(async () => {
  [api, collection] = await Promise.all([startFixtureServer({ lifetimeMs: 60_000 }), startFixtureServer({ lifetimeMs: 60_000 })]);
});
afterAll(async () => {
  await Promise.all([api.close(), collection.close()]);
});

// Each test scripts its own servers: routes are taken first come, so they are cleared here.
async function freshServers() {
  await Promise.all([api.close(), collection.close()]);
  [api, collection] = await Promise.all([startFixtureServer({ lifetimeMs: 60_000 }), startFixtureServer({ lifetimeMs: 60_000 })]);
}

function sources(options: { apiBase?: string; storage?: ChapterStorage } = {}): BibleSources {
  return createBibleSources({
    addresses: async () => ({ bibleApi: options.apiBase ?? `${api.url}${API_PATH}`, bibleCollection: collection.url }),
    fetch: (input, init) => fetch(input, init),
    timeoutMs: TIMEOUT_MS,
    cache: options.storage ? createChapterCache(options.storage) : null,
  });
}

const paths = (server: FixtureServer) => server.requests.map((request) => request.path);

beforeEach(async () => {
  await freshServers();
  vi.spyOn(console, 'warn').mockImplementation(() => undefined);
  vi.spyOn(console, 'error').mockImplementation(() => undefined);
});
afterEach(() => vi.restoreAllMocks());

describe('the ten translations', () => {
  it.each(['nvi', 'nvt', 'ntlh', 'acf', 'aa', 'as21'])('%s from the Brazilian API, verse strings in order', async (version) => {
    serveApi(api, { [version]: { jo: { 3: JOHN_3 } } });
    const verses = await sources().fromApi(version.toUpperCase(), 'JO', 3);
    expect(verses).toEqual(JOHN_3.map((text, index) => `${index + 1}. ${text}`));
    expect(paths(api)).toEqual([`/api/verses/${version}/jo/3`]);
    expect(api.requests[0].headers.accept).toBe('application/json');
    expect(paths(collection)).toEqual([]);
  });

  it.each(['por_blj', 'por_blt', 'por_bpm', 'por_tft'])('%s from the collection', async (version) => {
    serveCollection(collection, { [version]: { jhn: { 3: JOHN_3 } } });
    const verses = await sources().fromCollection(version, 'jhn', 3);
    expect(verses).toHaveLength(36);
    expect(verses[15]).toBe(`16. ${JOHN_3[15]}`);
    expect(paths(collection)).toEqual(['/manifest.json', `/bibles/${version}/txt/jhn.json`]);
  });
});

describe('the Brazilian API falls back to the collection', () => {
  const ROUTE = '/api/verses/nvi/jo/3';
  it.each<[string, () => void]>([
    ['404', () => api.route('GET', ROUTE, { status: 404, body: { msg: 'Not found' } })],
    ['500', () => api.route('GET', ROUTE, { status: 500, body: 'erro' })],
    ['200 with empty verses', () => api.route('GET', ROUTE, { body: { verses: [] } })],
    ['malformed JSON', () => api.route('GET', ROUTE, { body: '{"verses": [', contentType: 'application/json' })],
    ['a stall', () => api.route('GET', ROUTE, { body: apiChapterBody('jo', 3, JOHN_3), delayMs: STALL_MS })],
    ['a dropped connection', () => api.route('GET', ROUTE, { hangUp: true })],
    ['verses without number and text', () => api.route('GET', ROUTE, { body: { verses: [{ number: '1', text: 'x' }, { number: 2 }, {}, null] } })],
  ])('on %s', async (_case, script) => {
    script();
    serveCollection(collection, { por_blj: { jhn: { 3: BLJ_JOHN_3 } } });
    const started = Date.now();
    const verses = await sources().fromApi('nvi', 'jo', 3);
    expect(verses[0]).toBe(`1. ${BLJ_JOHN_3[0]}`);
    expect(paths(collection)).toEqual(['/manifest.json', '/bibles/por_blj/txt/jhn.json']);
    expect(Date.now() - started).toBeLessThan(STALL_MS - TIMEOUT_MS);
    const warning = vi.mocked(console.warn).mock.calls[0].join(' ');
    expect(warning).toMatch(/nvi.*jo.*3/);
    expect(console.error).not.toHaveBeenCalled();
  });

  it('names the status in its warning, and logs an error with an empty list when both fail', async () => {
    api.route('GET', '/api/verses/aa/1rs/3', { status: 503 });
    const verses = await sources().fromApi('RA', '1rn', 3);
    expect(verses).toEqual([]);
    expect(vi.mocked(console.warn).mock.calls[0][0]).toContain('status 503');
    expect(paths(collection)).toEqual(['/manifest.json']); // the manifest has no translations at all
    expect(vi.mocked(console.error).mock.calls.at(-1)?.[0]).toBe('Todos os provedores falharam (versão aa, livro 1rs, capítulo 3).');
  });

  it('falls back when the API cannot be reached at all', async () => {
    serveCollection(collection, { por_blj: { '1ki': { 3: BLJ_JOHN_3 } } });
    const down = await startFixtureServer();
    const address = down.url;
    await down.close();
    const verses = await sources({ apiBase: `${address}/api` }).fromApi('nvi', '1rn', 3);
    expect(verses).toHaveLength(36);
    expect(paths(collection)).toEqual(['/manifest.json', '/bibles/por_blj/txt/1ki.json']);
  });
});

describe('the collection', () => {
  it('joins text pieces, collapses white space and drops verses without text', async () => {
    serveCollection(collection, {
      por_blj: {
        jhn: {
          3: [
            ['  Havia um homem\n', { type: 'note', contents: 'nota' }, 'chamado   Nicodemos. '],
            [{ type: 'heading', contents: 'Título' }],
            ['   '],
            ['Ele veio <b>de noite</b>.'],
          ],
        },
      },
    });
    expect(await sources().fromCollection('por_blj', 'jhn', 3)).toEqual(['1. Havia um homem chamado Nicodemos.', '4. Ele veio <b>de noite</b>.']);
  });

  it.each([
    ['a translation that lacks the book', 'por_bpm', 'jhn', 3],
    ['an unknown translation', 'por_xyz', 'jhn', 3],
    ['a book id that is not standard', 'por_bpm', 'jo', 3],
  ])('gives an empty list for %s and logs the chapter, book and translation', async (_case, version, book, chapter) => {
    serveCollection(collection, { por_bpm: { gen: { 1: ['No princípio'] } } });
    expect(await sources().fromCollection(version, book, chapter)).toEqual([]);
    expect(vi.mocked(console.error).mock.calls[0][0]).toContain(`capítulo ${chapter} de ${book} na tradução ${version}`);
    expect(paths(collection)).toEqual(['/manifest.json']);
  });

  it('shares one manifest and one book request between concurrent chapters, and remembers them', async () => {
    serveCollection(collection, { por_blj: { jhn: { 3: JOHN_3, 4: sampleChapter('João', 4, 54) } } });
    const bible = sources();
    const [three, four] = await Promise.all([bible.fromCollection('por_blj', 'jhn', 3), bible.fromCollection('por_blj', 'jhn', 4)]);
    expect([three.length, four.length]).toEqual([36, 54]);
    await bible.fromCollection('por_blj', 'jhn', 3);
    expect(paths(collection)).toEqual(['/manifest.json', '/bibles/por_blj/txt/jhn.json']);
  });

  it('forgets a failed address, so the next request tries again', async () => {
    collection.route('GET', '/manifest.json', [{ status: 500, body: 'erro' }, { body: { translations: { por_blj: { books: { jhn: 'João' } } } } }]);
    collection.route('GET', '/bibles/por_blj/txt/jhn.json', [{ hangUp: true }, { body: { contents: [[], [[], ['Verso']]] } }]);
    const bible = sources();
    expect(await bible.fromCollection('por_blj', 'jhn', 1)).toEqual([]);
    expect(await bible.fromCollection('por_blj', 'jhn', 1)).toEqual([]);
    expect(await bible.fromCollection('por_blj', 'jhn', 1)).toEqual(['1. Verso']);
    expect(paths(collection)).toEqual(['/manifest.json', '/manifest.json', '/bibles/por_blj/txt/jhn.json', '/bibles/por_blj/txt/jhn.json']);
  });
});

describe('chapters kept on the device', () => {
  it('keeps what actually served a chapter and answers from it without a request, also after a restart', async () => {
    serveApi(api, { nvi: { jo: { 1: sampleChapter('João', 1, 51) } } });
    serveCollection(collection, { por_blj: { jhn: { 3: BLJ_JOHN_3 } } });
    const storage = memoryStorage();
    const bible = sources({ storage });
    await bible.fromApi('nvi', 'jo', 1);
    await bible.fromApi('nvi', 'jo', 3); // the API lacks it: BLJ serves, and is kept as BLJ
    const kept = JSON.parse(storage.values.get('hinovapro_bible_chapters') ?? '{}');
    expect(Object.keys(kept)).toEqual(['escrituras|nvi|jo|1', 'acervo|por_blj|jhn|3']);

    const before = api.requests.length + collection.requests.length;
    const restarted = sources({ storage });
    expect(await restarted.fromApi('nvi', 'jo', 1)).toHaveLength(51);
    expect(await restarted.fromCollection('por_blj', 'jhn', 3)).toEqual(kept['acervo|por_blj|jhn|3']);
    expect(api.requests.length + collection.requests.length).toBe(before);

    // Offline, a chapter the API once lacked still comes from the kept fallback.
    await Promise.all([api.close(), collection.close()]);
    expect(await restarted.fromApi('nvi', 'jo', 3)).toHaveLength(36);
  });
});
