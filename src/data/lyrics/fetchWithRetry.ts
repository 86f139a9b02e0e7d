// Every request to the lyrics service goes through here. The public service answers 429 and
// 50x under load, usually for a moment only, so overload answers and network failures are
// tried again after a growing pause (or the pause the service asks for, capped so the operator
// never waits long for one step). A cancelled request ends at once, also during a pause.

/** The pauses before each retry: one first attempt and at most five retries. */
const RETRY_DELAYS_MS = [400, 800, 1500, 2500, 4000] as const;
/** The longest pause, whatever "retry-after" asks for. */
const MAX_RETRY_WAIT_MS = 5000;

const RETRYABLE_STATUSES = new Set([429, 502, 503, 504]);

export type Fetcher = (input: string, init: RequestInit) => Promise<Response>;

export interface RetryTimers {
  set(callback: () => void, ms: number): unknown;
  clear(handle: unknown): void;
}

export const globalTimers: RetryTimers = {
  set: (callback, ms) => setTimeout(callback, ms),
  clear: (handle) => clearTimeout(handle as ReturnType<typeof setTimeout>),
};

function abortError(signal: AbortSignal | null | undefined): unknown {
  return signal?.reason ?? new DOMException('A requisição foi cancelada.', 'AbortError');
}

export function isAbortError(error: unknown): boolean {
  // DOMException is not an Error subclass everywhere (jsdom), so the name decides.
  return typeof error === 'object' && error !== null && (error as { name?: unknown }).name === 'AbortError';
}

/** The pause before retry `attempt` (0-based): the service's "retry-after" when usable, capped. */
function retryWait(response: Response | null, attempt: number): number {
  const asked = Number(response?.headers.get('retry-after') ?? NaN);
  const wait = Number.isFinite(asked) && asked > 0 ? asked * 1000 : RETRY_DELAYS_MS[attempt];
  return Math.min(wait, MAX_RETRY_WAIT_MS);
}

function pause(ms: number, signal: AbortSignal | null | undefined, timers: RetryTimers): Promise<void> {
  return new Promise((resolve, reject) => {
    if (signal?.aborted) return reject(abortError(signal));
    const stop = () => {
      timers.clear(handle);
      reject(abortError(signal));
    };
    const handle = timers.set(() => {
      signal?.removeEventListener('abort', stop);
      resolve();
    }, ms);
    signal?.addEventListener('abort', stop, { once: true });
  });
}

/**
 * The answer of the first attempt whose status is not an overload one, else the last overload
 * answer. Rejects with the network error of the last attempt, or at once when cancelled.
 */
export async function fetchWithRetry(
  fetcher: Fetcher,
  address: string,
  init: RequestInit = {},
  timers: RetryTimers = globalTimers,
): Promise<Response> {
  const attempts = RETRY_DELAYS_MS.length + 1;
  for (let attempt = 0; ; attempt++) {
    const last = attempt === attempts - 1;
    let response: Response | null = null;
    try {
      response = await fetcher(address, init);
    } catch (error) {
      if (init.signal?.aborted || isAbortError(error) || last) throw error;
    }
    if (response && (!RETRYABLE_STATUSES.has(response.status) || last)) return response;
    void response?.body?.cancel().catch(() => undefined);
    await pause(retryWait(response, attempt), init.signal, timers);
  }
}
