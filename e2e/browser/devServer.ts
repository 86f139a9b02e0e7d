// Vite's development server on a free loopback port, rooted at the repository, for pages that
// exist only for tests and tools (renderer harness, preview generator, benchmark). They are never
// part of the bundle. Used by the browser suite and by scripts/ (plain Node).
import { resolve } from 'node:path';
import { createServer, type ViteDevServer } from 'vite';

export const REPO_ROOT = resolve(import.meta.dirname, '../..');

export interface DevServer {
  origin: string;
  close(): Promise<void>;
}

export async function startDevServer(): Promise<DevServer> {
  const server: ViteDevServer = await createServer({
    root: REPO_ROOT,
    configFile: resolve(REPO_ROOT, 'vite.config.ts'),
    logLevel: 'silent',
    server: { host: '127.0.0.1', port: 0, strictPort: false, open: false, hmr: false, watch: null },
  });
  await server.listen();
  const address = server.httpServer?.address();
  if (!address || typeof address === 'string') throw new Error('Servidor de desenvolvimento sem porta.');
  return { origin: `http://127.0.0.1:${address.port}`, close: () => server.close() };
}
