import { defineConfig } from 'vite';
import react from '@vitejs/plugin-react';
import { resolve } from 'node:path';
import { pageHead } from './scripts/lib/pageHead.ts';

// The phone's page is its own small build with relative assets, so the same folder works when
// the program serves it on the local network and when it is copied to any static web site.
export default defineConfig({
  root: resolve(import.meta.dirname, 'controle'),
  plugins: [pageHead(), react()],
  base: './',
  build: {
    outDir: resolve(import.meta.dirname, 'dist/controle'),
    emptyOutDir: true,
    sourcemap: false,
  },
});
