// The folders of src/ stack one way, bottom to top. A folder imports only folders below it, so
// the pure record and slide types never learn about the renderer, the renderer never learns
// about songs, and only src/app/ sees everything. `npm run lint:deps` (part of make test)
// fails with the offending import.
// src/phone/ is the phone remote's own page, a separate build that sits on top of the stack.
const LAYERS = ['lib', 'model', 'platform', 'data', 'render', 'bible', 'live', 'shell', 'app', 'phone'];

const upwardImports = LAYERS.slice(0, -1).map((layer, index) => ({
  name: `${layer}-imports-only-below`,
  comment: `src/${layer}/ may import only ${LAYERS.slice(0, index).join(', ') || 'nothing of src/'} (and itself)`,
  severity: 'error',
  from: { path: `^src/${layer}/` },
  to: { path: `^src/(${LAYERS.slice(index + 1).join('|')})/` },
}));

module.exports = {
  forbidden: [
    ...upwardImports,
    {
      name: 'src-files-live-in-a-layer',
      comment: 'every module of src/ belongs to one of the layers (test set-up aside)',
      severity: 'error',
      from: { path: '^src/' },
      to: { path: '^src/[^/]+\\.(ts|tsx)$' },
    },
    {
      name: 'no-circular',
      severity: 'error',
      from: { path: '^src/' },
      to: { circular: true },
    },
  ],
  options: {
    doNotFollow: { path: 'node_modules' },
    tsConfig: { fileName: 'tsconfig.json' },
    tsPreCompilationDeps: true,
    exclude: { path: '(^|/)node_modules/' },
  },
};
