import { defineConfig } from 'vite';
import react from '@vitejs/plugin-react';
import tailwindcss from '@tailwindcss/vite';
import { resolve } from 'node:path';

// One bundle for every window: index.html carries the whole application (its role comes
// from the query string), obs.html is the transparent page the broadcast server hands to OBS.
export default defineConfig({
  plugins: [react(), tailwindcss()],
  base: '/',
  build: {
    outDir: 'dist',
    emptyOutDir: true,
    // The host embeds dist/ in its executable; no source maps keeps it lean.
    sourcemap: false,
    chunkSizeWarningLimit: 4096,
    rolldownOptions: {
      input: {
        index: resolve(import.meta.dirname, 'index.html'),
        obs: resolve(import.meta.dirname, 'obs.html'),
      },
    },
  },
});
