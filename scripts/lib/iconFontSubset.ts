// Build step: the bundle carries only the Material Symbols glyphs that the interface uses. The
// names are read from src/ (see iconNames.ts), the font is cut down by fontTools
// (scripts/subset-icon-font.py), and the style sheet's reference to the full font is pointed at
// the subset. The build fails when a name is not an icon of the font or is missing from the
// subset, so a new icon can never be left out. Subsets are kept under .cache/ by the hash of
// their inputs; the development server keeps using the full font.
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { copyFileSync, existsSync, mkdirSync, readFileSync, renameSync } from 'node:fs';
import { resolve } from 'node:path';
import type { Plugin } from 'vite';
import { iconNamesInFolder } from './iconNames.ts';

const FONT_FILE = 'material-symbols-rounded.woff2';
// Debian's interpreter, where python3-fonttools and python3-brotli are installed by setup.sh.
const PYTHON = '/usr/bin/python3';

export function iconFontSubset({ root }: { root: string }): Plugin {
  const fullFont = resolve(root, 'node_modules/material-symbols', FONT_FILE);
  const script = resolve(root, 'scripts/subset-icon-font.py');
  const cache = resolve(root, '.cache/icon-font');
  const subset = resolve(cache, FONT_FILE);

  return {
    name: 'hinova-icon-font-subset',
    apply: 'build',
    config: () => ({
      // The package's style sheet names the font relative to itself.
      resolve: { alias: [{ find: new RegExp(`^\\./${FONT_FILE.replace(/\./g, '\\.')}$`), replacement: subset }] },
    }),
    buildStart() {
      const names = [...iconNamesInFolder(resolve(root, 'src'), root).keys()].sort();
      const key = createHash('sha256')
        .update(JSON.stringify(names))
        .update(readFileSync(fullFont))
        .update(readFileSync(script))
        .digest('hex')
        .slice(0, 16);
      const keyed = resolve(cache, `${key}.woff2`);
      mkdirSync(cache, { recursive: true });
      if (!existsSync(keyed)) {
        const partial = `${keyed}.partial`;
        try {
          const summary = execFileSync(PYTHON, [script, fullFont, partial, ...names], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'] });
          this.info(`fonte de ícones: ${summary.trim()}`);
        } catch (error) {
          const failure = error as { stderr?: Buffer | string; message?: string };
          const detail = failure.stderr?.toString().trim() || failure.message;
          this.error(`Subconjunto da fonte de ícones falhou (rode scripts/setup.sh se faltar python3-fonttools): ${detail}`);
        }
        renameSync(partial, keyed);
      }
      copyFileSync(keyed, subset);
    },
  };
}
