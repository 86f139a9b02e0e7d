// One GET of a JSON document from a Bible service, with a deadline. A stalled service would
// otherwise keep the search dialog disabled for as long as the connection stays open, so every
// request gives up after BIBLE_REQUEST_TIMEOUT_MS and counts as a network failure.

/** How long a Bible request may take, answer body included. */
export const BIBLE_REQUEST_TIMEOUT_MS = 8_000;

export type Fetcher = (input: string, init: RequestInit) => Promise<Response>;

/** A failed request: no network (no status) or an answer that was not successful. */
export class BibleRequestError extends Error {
  constructor(
    message: string,
    readonly address: string,
    readonly status?: number,
  ) {
    super(message);
    this.name = 'BibleRequestError';
  }
}

export interface JsonAnswer {
  ok: boolean;
  status: number;
  statusText: string;
  /** The parsed body of a successful answer; undefined otherwise (never read). */
  body: unknown;
}

/**
 * Fetches `address` without credentials. Rejects with a BibleRequestError when the service
 * cannot be reached in time or a successful answer is not JSON; any status resolves.
 */
export async function requestJson(fetcher: Fetcher, address: string, timeoutMs: number): Promise<JsonAnswer> {
  const controller = new AbortController();
  const deadline = setTimeout(() => controller.abort(), timeoutMs);
  try {
    const response = await fetcher(address, {
      method: 'GET',
      headers: { Accept: 'application/json' },
      credentials: 'omit',
      signal: controller.signal,
    });
    if (!response.ok) {
      void response.body?.cancel().catch(() => undefined);
      return { ok: false, status: response.status, statusText: response.statusText, body: undefined };
    }
    const text = await response.text();
    return { ok: true, status: response.status, statusText: response.statusText, body: JSON.parse(text) as unknown };
  } catch (error) {
    if (controller.signal.aborted) throw new BibleRequestError(`Tempo esgotado após ${timeoutMs} ms: ${address}`, address);
    if (error instanceof SyntaxError) throw new BibleRequestError(`Resposta que não é JSON: ${address}`, address);
    throw new BibleRequestError(`Falha de rede: ${address}`, address);
  } finally {
    clearTimeout(deadline);
  }
}
