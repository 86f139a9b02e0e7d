import { defineConfig, type Plugin } from 'vite';
import react from '@vitejs/plugin-react';
import tailwindcss from '@tailwindcss/vite';
import { resolve } from 'node:path';
import { iconFontSubset } from './scripts/lib/iconFontSubset.ts';
import { pageHead } from './scripts/lib/pageHead.ts';

// Fontsource offers each face as woff2 with a woff fallback; every engine we run in reads woff2,
// so the fallbacks would only make the executable larger.
function woff2Only(): Plugin {
  return {
    name: 'hinova-woff2-only',
    apply: 'build',
    generateBundle(_options, bundle) {
      for (const [name, output] of Object.entries(bundle)) {
        if (output.type !== 'asset') continue;
        if (name.endsWith('.woff')) {
          delete bundle[name];
        } else if (name.endsWith('.css') && typeof output.source === 'string') {
          output.source = output.source.replace(/,\s*url\([^)]*\.woff\)\s*format\(["']?woff["']?\)/g, '');
        }
      }
    },
  };
}

// One bundle for every window: index.html carries the whole application (its role comes
// from the query string), splash.html only the splash so that it shows at once, and obs.html
// is the transparent page the broadcast server hands to OBS.
export default defineConfig({
  plugins: [pageHead(), woff2Only(), iconFontSubset({ root: import.meta.dirname }), react(), tailwindcss()],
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
        splash: resolve(import.meta.dirname, 'splash.html'),
        obs: resolve(import.meta.dirname, 'obs.html'),
      },
    },
  },
});
