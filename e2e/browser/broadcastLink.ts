// The broadcast link for the browser tests: the host's real server and store, started alone by
// build/host/broadcast_harness on a free loopback port over the embedded bundle. Build the UI
// first, then the host (`make build`), so the harness serves the current page.
import { spawn, type ChildProcessWithoutNullStreams } from 'node:child_process';
import { existsSync } from 'node:fs';
import { resolve } from 'node:path';
import { createInterface } from 'node:readline';

const ROOT = resolve(import.meta.dirname, '../..');

export interface BroadcastLinkRig {
  origin: string;
  /** Publishes one state text as obs_publish does; resolves with its version once stored. */
  publish(state: string): Promise<number>;
  close(): Promise<void>;
}

export async function startBroadcastLink(): Promise<BroadcastLinkRig> {
  const binary = resolve(ROOT, process.env.HINOVA_BUILD_DIR ?? 'build', 'host/broadcast_harness');
  if (!existsSync(binary)) throw new Error(`${binary} ausente: compile o host (make build) antes dos testes.`);
  const child: ChildProcessWithoutNullStreams = spawn(binary, [], { stdio: ['pipe', 'pipe', 'pipe'] });
  const stderr: string[] = [];
  child.stderr.on('data', (chunk) => stderr.push(String(chunk)));
  const lines = createInterface({ input: child.stdout })[Symbol.asyncIterator]();
  const nextLine = async (): Promise<string> => {
    const line = await lines.next();
    if (line.done) throw new Error(`broadcast_harness terminou: ${stderr.join('')}`);
    return line.value;
  };

  const port = Number((await nextLine()).replace('porta ', ''));
  return {
    origin: `http://127.0.0.1:${port}`,
    async publish(state) {
      if (state.includes('\n')) throw new Error('Um estado publicado pelo teste não pode ter quebra de linha.');
      child.stdin.write(`${state}\n`);
      return Number((await nextLine()).replace('versao ', ''));
    },
    async close() {
      child.stdin.end();
      if (child.exitCode === null) await new Promise((done) => child.once('exit', done));
    },
  };
}
