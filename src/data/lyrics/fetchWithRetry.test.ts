import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { fetchWithRetry } from './fetchWithRetry';

type Step = number | { status: number; retryAfter: string } | 'network';

function scriptedFetch(steps: Step[]) {
  const calls: number[] = [];
  const fetcher = vi.fn(async () => {
    calls.push(Date.now());
    const step = steps[Math.min(calls.length - 1, steps.length - 1)];
    if (step === 'network') throw new TypeError('Failed to fetch');
    const [status, headers] = typeof step === 'number' ? [step, {}] : [step.status, { 'retry-after': step.retryAfter }];
    return new Response(null, { status, headers });
  });
  return { fetcher, calls };
}

describe('fetchWithRetry', () => {
  beforeEach(() => vi.useFakeTimers({ now: 0 }));
  afterEach(() => vi.useRealTimers());

  it.each([
    { name: '503, 503, 200 answers after 400 + 800 ms', steps: [503, 503, 200], status: 200, calls: [0, 400, 1200] },
    { name: 'retry-after 2 waits 2 s', steps: [{ status: 503, retryAfter: '2' }, 200], status: 200, calls: [0, 2000] },
    { name: 'retry-after 30 is capped at 5 s', steps: [{ status: 429, retryAfter: '30' }, 200], status: 200, calls: [0, 5000] },
    { name: 'retry-after 0 takes the list', steps: [{ status: 502, retryAfter: '0' }, 200], status: 200, calls: [0, 400] },
    { name: 'retry-after "abc" takes the list', steps: [{ status: 504, retryAfter: 'abc' }, 200], status: 200, calls: [0, 400] },
    { name: 'six 503 give the last 503', steps: [503], status: 503, calls: [0, 400, 1200, 2700, 5200, 9200] },
    { name: '404 at once', steps: [404], status: 404, calls: [0] },
    { name: '500 at once', steps: [500], status: 500, calls: [0] },
    { name: 'a network failure is retried', steps: ['network', 200], status: 200, calls: [0, 400] },
  ] as const)('$name', async ({ steps, status, calls: expected }) => {
    const { fetcher, calls } = scriptedFetch([...steps]);
    const answer = fetchWithRetry(fetcher, 'http://lyrics/api/get/1');
    await vi.runAllTimersAsync();
    expect((await answer).status).toBe(status);
    expect(calls).toEqual(expected);
  });

  it('rejects after six network failures', async () => {
    const { fetcher, calls } = scriptedFetch(['network']);
    const answer = expect(fetchWithRetry(fetcher, 'http://lyrics/api/get/1')).rejects.toThrow('Failed to fetch');
    await vi.runAllTimersAsync();
    await answer;
    expect(calls).toHaveLength(6);
  });

  it('a cancellation during the pause ends it with an abort error and no further call', async () => {
    const { fetcher, calls } = scriptedFetch([503]);
    const controller = new AbortController();
    const answer = fetchWithRetry(fetcher, 'http://lyrics/api/search?q=a', { signal: controller.signal });
    const settled = expect(answer).rejects.toMatchObject({ name: 'AbortError' });
    await vi.advanceTimersByTimeAsync(100);
    controller.abort();
    await settled;
    await vi.runAllTimersAsync();
    expect(calls).toHaveLength(1);
  });

  it('a cancelled request is not retried', async () => {
    const fetcher = vi.fn(async () => {
      throw new DOMException('cancelada', 'AbortError');
    });
    const answer = expect(fetchWithRetry(fetcher, 'http://lyrics/api/search?q=a')).rejects.toMatchObject({ name: 'AbortError' });
    await vi.runAllTimersAsync();
    await answer;
    expect(fetcher).toHaveBeenCalledTimes(1);
  });
});
