// The broadcast page's poll of the link: "/estado?v=<last version>" with caching off, once at
// start and again 120 ms after each poll has finished, whatever its outcome, until stopped.
// A 200 answer moves the version to its "X-Hinova-Version" header ("0" when absent) before the
// body is read, then hands the parsed body on; a 204, another status, a network error or a body
// that is not JSON changes nothing the page shows.

export const POLL_INTERVAL_MS = 120;

export interface StatePollingOptions {
  /** Receives each newly published state, parsed from JSON. */
  onState: (state: unknown) => void;
  /** The link's address; the page's own origin when absent. */
  origin?: string;
  fetchFn?: typeof fetch;
}

/** Starts polling at once; returns the function that stops it. */
export function startStatePolling({ onState, origin = '', fetchFn = fetch }: StatePollingOptions): () => void {
  let version = '0';
  let stopped = false;
  let timer: ReturnType<typeof setTimeout> | undefined;

  async function pollOnce(): Promise<void> {
    try {
      const response = await fetchFn(`${origin}/estado?v=${encodeURIComponent(version)}`, { cache: 'no-store' });
      if (response.status !== 200) return;
      version = response.headers.get('X-Hinova-Version') ?? '0';
      const body = await response.text();
      let state: unknown;
      try {
        state = JSON.parse(body);
      } catch {
        return;
      }
      if (!stopped) onState(state);
    } catch {
      // The program is closed or restarting: keep the last state and ask again.
    }
  }

  async function loop(): Promise<void> {
    await pollOnce();
    if (!stopped) timer = setTimeout(() => void loop(), POLL_INTERVAL_MS);
  }

  void loop();
  return () => {
    stopped = true;
    clearTimeout(timer);
  };
}
