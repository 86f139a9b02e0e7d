// Browser tooling shared by the browser test suite and the scripts: Debian's Chromium through
// Playwright with the project's fixed flags, and Vite's development server on loopback for pages
// that exist only for tests and tools (they are never part of the bundle).
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { chromium } from 'playwright-core';
import { createServer } from 'vite';

export const REPO_ROOT = resolve(import.meta.dirname, '../..');

export const CHROMIUM_ARGS = [
  '--headless',
  '--no-sandbox',
  '--disable-gpu',
  '--disable-quic',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
  '--use-angle=swiftshader',
  '--enable-unsafe-swiftshader',
];

/** Chromium with a fresh profile that is removed on close. */
export async function launchChromium() {
  const profile = mkdtempSync(join(tmpdir(), 'hinova-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: '/usr/bin/chromium',
    args: CHROMIUM_ARGS,
    viewport: { width: 1920, height: 1080 },
  });
  return {
    context,
    async close() {
      await context.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

export async function startDevServer() {
  const server = await createServer({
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

/**
 * A test page built in production mode (React's development build is several times slower)
 * into a temporary folder and served by Vite's preview server on loopback, for benchmarks.
 * Its address is `${origin}/${harness}`; close() stops the server and removes the folder.
 * `isolated` serves it cross-origin isolated, where the page's clock is precise to microseconds
 * (otherwise Chromium rounds performance.now() to 0.1 ms); the page may then load nothing from
 * another origin.
 */
export async function previewHarness(harness, { isolated = false } = {}) {
  const { default: react } = await import('@vitejs/plugin-react');
  // The program's styles too: a page laid out without them (no scroll boxes, no fixed dialogs)
  // draws far more than the program does, and its timings say little.
  const { default: tailwindcss } = await import('@tailwindcss/vite');
  const { build, preview } = await import('vite');
  const outDir = mkdtempSync(join(tmpdir(), 'hinova-bench-'));
  await build({
    root: REPO_ROOT,
    configFile: false,
    logLevel: 'silent',
    mode: 'production',
    plugins: [react(), tailwindcss()],
    build: { outDir, emptyOutDir: true, rolldownOptions: { input: resolve(REPO_ROOT, harness) } },
  });
  const server = await preview({
    root: REPO_ROOT,
    configFile: false,
    logLevel: 'silent',
    build: { outDir },
    preview: {
      host: '127.0.0.1',
      port: 0,
      strictPort: false,
      open: false,
      headers: isolated ? { 'Cross-Origin-Opener-Policy': 'same-origin', 'Cross-Origin-Embedder-Policy': 'require-corp' } : {},
    },
  });
  return {
    origin: `http://127.0.0.1:${server.httpServer.address().port}`,
    async close() {
      await server.close();
      rmSync(outDir, { recursive: true, force: true });
    },
  };
}
