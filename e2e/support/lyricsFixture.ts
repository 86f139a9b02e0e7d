// The lyrics service (LRCLIB) in its documented shape, served by a fixture server
// (fixtureServer.ts) from records the test writes:
// - GET /api/search?q=<text> → a JSON list of the records whose track, artist or plain lyrics
//   contain the text (any case);
// - GET /api/get/<id> → the record, or 404 {"code":404,"name":"TrackNotFound","message":…}.
// A test scripts what the next requests of a route receive instead (overload statuses with
// "Retry-After", 500, slow or malformed answers) with `script`; the server's request log says
// what the program sent.
import type { FixtureAnswer, FixtureServer } from './fixtureServer';

export interface LyricsRecordBody {
  id: number;
  trackName: string;
  artistName: string;
  albumName?: string | null;
  duration?: number;
  plainLyrics?: string | null;
  syncedLyrics?: string | null;
}

export const TRACK_NOT_FOUND = { code: 404, name: 'TrackNotFound', message: 'Failed to find specified track' };

export interface LyricsService {
  /** The next answers of a route, in turn, before the records are served again. */
  script(route: 'search' | 'get', answers: FixtureAnswer[]): void;
  /** Requests of one route the program sent so far. */
  requests(route: 'search' | 'get'): FixtureServer['requests'];
}

const GET_PATH = /^\/api\/get\/(\d+)$/;

const full = (record: LyricsRecordBody) => ({ albumName: null, duration: 0, plainLyrics: null, syncedLyrics: null, instrumental: false, ...record });

export function serveLyrics(server: FixtureServer, records: readonly LyricsRecordBody[]): LyricsService {
  const scripted: Record<'search' | 'get', FixtureAnswer[]> = { search: [], get: [] };
  server.route('GET', '/api/search', (request) => {
    const next = scripted.search.shift();
    if (next) return next;
    const wanted = (request.query.get('q') ?? '').toLowerCase();
    const found = records.filter((record) =>
      [record.trackName, record.artistName, record.plainLyrics ?? ''].some((text) => text.toLowerCase().includes(wanted)),
    );
    return { body: found.map(full) };
  });
  server.route('GET', GET_PATH, (request) => {
    const next = scripted.get.shift();
    if (next) return next;
    const id = Number(GET_PATH.exec(request.path)?.[1]);
    const record = records.find((entry) => entry.id === id);
    return record ? { body: full(record) } : { status: 404, body: TRACK_NOT_FOUND };
  });
  return {
    script(route, answers) {
      scripted[route].push(...answers);
    },
    requests(route) {
      return server.requests.filter((request) => (route === 'search' ? request.path === '/api/search' : GET_PATH.test(request.path)));
    },
  };
}
