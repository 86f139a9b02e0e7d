// Stand-ins for the outside services this machine cannot reach (lyrics, Bible, product web
// site): a small HTTP server on 127.0.0.1 that answers each route as the test scripts it, in
// the service's documented shape or deliberately not (delays, error statuses, malformed
// bodies, a dropped connection), and logs every request it received. It answers CORS for the
// program's origin (app://localhost) and for loopback browser pages, and closes itself after
// `lifetimeMs` so a forgotten server never outlives its test file.
import { createServer, type IncomingMessage, type ServerResponse } from 'node:http';
import type { AddressInfo } from 'node:net';

export interface FixtureAnswer {
  status?: number;
  /** An object or array is sent as JSON; a string or Buffer as it is (malformed bodies too). */
  body?: unknown;
  /** Defaults to application/json for objects, text/plain for strings. */
  contentType?: string;
  headers?: Record<string, string>;
  /** Waits this long before answering (time-outs, slow services). */
  delayMs?: number;
  /** Drops the connection without an answer (network failure). */
  hangUp?: boolean;
}

export interface FixtureRequest {
  method: string;
  path: string;
  query: URLSearchParams;
  headers: IncomingMessage['headers'];
  body: string;
  /** ms since the epoch when the request arrived. */
  at: number;
}

/** A fixed answer, a list taken in turn (the last one repeats), or a function of the request. */
export type FixtureRoute = FixtureAnswer | FixtureAnswer[] | ((request: FixtureRequest) => FixtureAnswer | Promise<FixtureAnswer>);

export interface FixtureServer {
  /** "http://127.0.0.1:<port>", without a trailing slash. */
  url: string;
  /** Every request received, in order (CORS preflights left out). */
  requests: FixtureRequest[];
  /** Scripts the answers for a method and a path (exact, or a pattern of the path). */
  route(method: string, path: string | RegExp, answer: FixtureRoute): void;
  close(): Promise<void>;
}

export interface FixtureOptions {
  /** The server closes itself after this long (default 5 minutes). */
  lifetimeMs?: number;
}

const APP_ORIGIN = 'app://localhost';
const LOOPBACK_ORIGIN = /^http:\/\/(127\.0\.0\.1|localhost)(:\d+)?$/;

function corsHeaders(origin: string | undefined): Record<string, string> {
  if (!origin || (origin !== APP_ORIGIN && !LOOPBACK_ORIGIN.test(origin))) return {};
  return {
    'Access-Control-Allow-Origin': origin,
    'Access-Control-Allow-Methods': 'GET, POST, PUT, PATCH, DELETE, OPTIONS',
    'Access-Control-Allow-Headers': '*',
    'Access-Control-Allow-Private-Network': 'true',
    Vary: 'Origin',
  };
}

async function readBody(request: IncomingMessage): Promise<string> {
  const chunks: Buffer[] = [];
  for await (const chunk of request) chunks.push(chunk as Buffer);
  return Buffer.concat(chunks).toString('utf8');
}

function send(response: ServerResponse, answer: FixtureAnswer, cors: Record<string, string>) {
  const { status = 200, body, headers = {} } = answer;
  const raw = typeof body === 'string' || Buffer.isBuffer(body) ? body : body === undefined ? '' : JSON.stringify(body);
  const contentType = answer.contentType ?? (typeof body === 'string' ? 'text/plain; charset=utf-8' : 'application/json; charset=utf-8');
  response.writeHead(status, { 'Content-Type': contentType, ...cors, ...headers });
  response.end(raw);
}

export async function startFixtureServer(options: FixtureOptions = {}): Promise<FixtureServer> {
  const routes: Array<{ method: string; path: string | RegExp; next: (request: FixtureRequest) => Promise<FixtureAnswer> }> = [];
  const requests: FixtureRequest[] = [];

  const server = createServer(async (request, response) => {
    const cors = corsHeaders(request.headers.origin);
    if (request.method === 'OPTIONS') {
      response.writeHead(204, cors);
      response.end();
      return;
    }
    const url = new URL(request.url ?? '/', 'http://127.0.0.1');
    const logged: FixtureRequest = {
      method: request.method ?? 'GET',
      path: url.pathname,
      query: url.searchParams,
      headers: request.headers,
      body: await readBody(request),
      at: Date.now(),
    };
    requests.push(logged);
    const route = routes.find(
      (candidate) =>
        candidate.method === logged.method && (typeof candidate.path === 'string' ? candidate.path === logged.path : candidate.path.test(logged.path)),
    );
    const answer = route ? await route.next(logged) : { status: 404, body: { error: `rota sem resposta: ${logged.method} ${logged.path}` } };
    if (answer.delayMs) await new Promise((resolve) => setTimeout(resolve, answer.delayMs));
    if (answer.hangUp) {
      request.socket.destroy();
      return;
    }
    send(response, answer, cors);
  });

  await new Promise<void>((resolve) => server.listen(0, '127.0.0.1', resolve));
  const lifetime = setTimeout(() => void close(), options.lifetimeMs ?? 300_000);
  lifetime.unref();

  function close(): Promise<void> {
    clearTimeout(lifetime);
    server.closeAllConnections();
    return new Promise((resolve) => server.close(() => resolve()));
  }

  return {
    url: `http://127.0.0.1:${(server.address() as AddressInfo).port}`,
    requests,
    route(method, path, answer) {
      let turn = 0;
      const next = async (request: FixtureRequest): Promise<FixtureAnswer> => {
        if (typeof answer === 'function') return answer(request);
        if (Array.isArray(answer)) return answer[Math.min(turn++, answer.length - 1)] ?? {};
        return answer;
      };
      routes.push({ method: method.toUpperCase(), path, next });
    },
    close,
  };
}
