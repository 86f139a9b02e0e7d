// Shared set-up of the browser end-to-end suite: the built bundle (dist/) served on loopback
// by Vite's preview server, and Debian's Chromium driven by Playwright with a fresh profile.
// Nothing here reaches beyond 127.0.0.1. Build first: `npm run build`.
import { existsSync } from 'node:fs';
import { resolve } from 'node:path';
import { chromium, type Browser } from 'playwright-core';
import { preview, type PreviewServer } from 'vite';
import { CHROMIUM_ARGS } from '../../scripts/lib/browser.mjs';

const ROOT = resolve(import.meta.dirname, '../..');

export { CHROMIUM_ARGS };

export interface BrowserRig {
  /** Origin of the served bundle, e.g. "http://127.0.0.1:41234". */
  origin: string;
  browser: Browser;
  close(): Promise<void>;
}

/** Serves dist/ on a free loopback port and starts Chromium. */
export async function startBrowserRig(): Promise<BrowserRig> {
  if (!existsSync(resolve(ROOT, 'dist/index.html'))) {
    throw new Error('dist/ ausente: rode "npm run build" antes dos testes de navegador.');
  }
  const server: PreviewServer = await preview({
    root: ROOT,
    logLevel: 'silent',
    preview: { host: '127.0.0.1', port: 0, strictPort: false, open: false },
  });
  const address = server.httpServer.address();
  if (!address || typeof address === 'string') throw new Error('Servidor de pré-visualização sem porta.');
  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: CHROMIUM_ARGS });
  return {
    origin: `http://127.0.0.1:${address.port}`,
    browser,
    async close() {
      await browser.close();
      await server.close();
    },
  };
}
