import { defineConfig } from 'vitest/config';
import react from '@vitejs/plugin-react';

// Three suites with one runner: unit tests of src/ in jsdom, and the two end-to-end suites
// (Chromium through Playwright, the desktop program through WebKitWebDriver) in plain Node,
// one file at a time because they share ports and a display.
export default defineConfig({
  plugins: [react()],
  test: {
    projects: [
      {
        extends: true,
        test: {
          name: 'unit',
          include: ['src/**/*.test.{ts,tsx}', 'scripts/**/*.test.ts'],
          environment: 'jsdom',
          // The zone the program's operators live in: west of Greenwich, with the daylight-saving
          // summers Brazil had until 2019, so calendar-day rules meet the cases that break them.
          env: { TZ: 'America/Sao_Paulo' },
          setupFiles: ['src/test/setup.ts'],
        },
      },
      {
        test: {
          name: 'browser',
          include: ['e2e/browser/**/*.test.ts'],
          environment: 'node',
          fileParallelism: false,
          testTimeout: 60_000,
          hookTimeout: 120_000,
        },
      },
      {
        test: {
          name: 'contract',
          include: ['e2e/contract/**/*.test.ts'],
          environment: 'node',
          fileParallelism: false,
          testTimeout: 60_000,
          hookTimeout: 120_000,
        },
      },
      {
        test: {
          name: 'desktop',
          include: ['e2e/desktop/**/*.test.ts'],
          environment: 'node',
          fileParallelism: false,
          testTimeout: 90_000,
          hookTimeout: 120_000,
        },
      },
    ],
  },
});
