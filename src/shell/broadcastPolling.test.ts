import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { POLL_INTERVAL_MS, startStatePolling } from './broadcastPolling';

type Answer = { status: number; version?: string; body?: string } | Error;

// A link that answers from a script, one answer per poll, recording what was asked; once the
// script runs out every poll gets a 204.
function scriptedLink(answers: Answer[]) {
  const requests: { url: string; cache: RequestCache | undefined; at: number }[] = [];
  const fetchFn = vi.fn(async (url: string | URL | Request, init?: RequestInit) => {
    requests.push({ url: String(url), cache: init?.cache, at: Date.now() });
    const answer = answers.shift() ?? { status: 204 };
    if (answer instanceof Error) throw answer;
    const headers = new Headers(answer.version === undefined ? {} : { 'X-Hinova-Version': answer.version });
    return new Response(answer.status === 204 ? null : (answer.body ?? ''), { status: answer.status, headers });
  });
  return { fetchFn: fetchFn as unknown as typeof fetch, requests };
}

beforeEach(() => {
  vi.useFakeTimers();
});
afterEach(() => {
  vi.useRealTimers();
});

async function runPolls(count: number) {
  for (let i = 0; i < count; i++) await vi.advanceTimersByTimeAsync(POLL_INTERVAL_MS);
}

describe('startStatePolling', () => {
  it('asks with the last version, caching off, 120 ms after each poll ends, and hands on each new state', async () => {
    const { fetchFn, requests } = scriptedLink([
      { status: 204 },
      { status: 200, version: '3', body: '{"data":{"content":"A"}}' },
      { status: 204 },
      { status: 200, version: '4', body: '{"data":{"content":"B"}}' },
    ]);
    const states: unknown[] = [];
    const stop = startStatePolling({ onState: (s) => states.push(s), origin: 'http://127.0.0.1:47800', fetchFn });
    await runPolls(4);
    stop();
    expect(requests.map((r) => r.url)).toEqual([
      'http://127.0.0.1:47800/estado?v=0',
      'http://127.0.0.1:47800/estado?v=0',
      'http://127.0.0.1:47800/estado?v=3',
      'http://127.0.0.1:47800/estado?v=3',
      'http://127.0.0.1:47800/estado?v=4',
    ]);
    expect(requests.every((r) => r.cache === 'no-store')).toBe(true);
    expect(requests.slice(1).map((r, i) => r.at - requests[i].at)).toEqual([120, 120, 120, 120]);
    expect(states).toEqual([{ data: { content: 'A' } }, { data: { content: 'B' } }]);
  });

  it('ignores failures and non-JSON bodies, keeps polling, and takes the version before the body', async () => {
    const { fetchFn, requests } = scriptedLink([
      new TypeError('Failed to fetch'),
      { status: 500, version: '9', body: '{"x":1}' },
      { status: 200, version: '5', body: '<html>não é JSON' },
      { status: 200, body: '{"ok":true}' },  // no header: back to "0"
    ]);
    const states: unknown[] = [];
    const stop = startStatePolling({ onState: (s) => states.push(s), fetchFn });
    await runPolls(4);
    stop();
    expect(requests.map((r) => r.url)).toEqual(['/estado?v=0', '/estado?v=0', '/estado?v=0', '/estado?v=5', '/estado?v=0']);
    expect(states).toEqual([{ ok: true }]);
  });

  it('stops for good', async () => {
    const { fetchFn, requests } = scriptedLink([]);
    const stop = startStatePolling({ onState: () => {}, fetchFn });
    await runPolls(1);
    stop();
    const asked = requests.length;
    await runPolls(5);
    expect(requests.length).toBe(asked);
  });
});
