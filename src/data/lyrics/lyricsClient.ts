// The lyrics service's two requests, search and get by record id, sent without credentials and
// through fetchWithRetry. Answers are restored at the door; anything the program cannot read
// is a LyricsServiceError, which the search tab tells the operator as an overload and the
// background fetches log. A cancelled request rejects with the abort error itself.
import { fetchWithRetry, globalTimers, type Fetcher, type RetryTimers } from './fetchWithRetry';
import { restoreLyricsRecord, restoreSearchResults, type LyricsRecord } from './lyricsRecord';

export class LyricsServiceError extends Error {
  constructor(message: string) {
    super(message);
    this.name = 'LyricsServiceError';
  }
}

export interface LyricsClient {
  search(query: string, signal?: AbortSignal): Promise<LyricsRecord[]>;
  get(apiId: string, signal?: AbortSignal): Promise<LyricsRecord>;
}

export interface LyricsClientPorts {
  /** The service's base address, without a trailing "/". */
  baseAddress(): Promise<string>;
  fetch: Fetcher;
  timers?: RetryTimers;
}

// A record id goes into the request path: anything but decimal digits (a stored, imported or
// phone-sent value) could reach another path of the service, so it is refused.
const RECORD_ID = /^\d{1,20}$/;

export function createLyricsClient(ports: LyricsClientPorts): LyricsClient {
  async function readJson(path: string, signal?: AbortSignal): Promise<unknown> {
    const address = `${await ports.baseAddress()}${path}`;
    const init: RequestInit = { method: 'GET', credentials: 'omit', headers: { Accept: 'application/json' }, signal };
    const response = await fetchWithRetry(ports.fetch, address, init, ports.timers ?? globalTimers);
    if (!response.ok) throw new LyricsServiceError(`Resposta ${response.status} de ${address}`);
    try {
      return JSON.parse(await response.text()) as unknown;
    } catch (error) {
      if (signal?.aborted) throw error;
      throw new LyricsServiceError(`Resposta ilegível de ${address}`);
    }
  }

  return {
    async search(query, signal) {
      const results = restoreSearchResults(await readJson(`/api/search?q=${encodeURIComponent(query)}`, signal));
      if (!results) throw new LyricsServiceError('A busca não devolveu uma lista.');
      return results;
    },
    async get(apiId, signal) {
      const id = String(apiId);
      if (!RECORD_ID.test(id)) throw new LyricsServiceError(`Identificador de letra recusado: ${JSON.stringify(id).slice(0, 60)}`);
      const record = restoreLyricsRecord(await readJson(`/api/get/${id}`, signal));
      if (!record) throw new LyricsServiceError('A letra pedida não veio como objeto.');
      return record;
    },
  };
}
