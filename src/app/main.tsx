// Entry of every window of the program. The page address picks the role; inside the desktop
// host the shell page behaviour is installed before anything is drawn.

import './index.css';
import './fonts.css';
import { lazy, StrictMode, Suspense, type ReactElement } from 'react';
import { createRoot } from 'react-dom/client';
import { ProjectorPage } from '../shell/outputs/ProjectorPage';
import { SpanPage } from '../shell/wideScreen/SpanPage';
import { screenSetupStore } from '../shell/wideScreen/screenSetupStore';
import { isShell } from '../platform/bridge';
import { NativeSplash } from '../shell/NativeSplash';
import { pageRole, type PageRole } from '../shell/pageRole';
import { installShellPage } from '../shell/shellPage';
import { hostFileAccess } from '../platform/hostFileAccess';
import { installFileAccess } from '../lib/fileAccess';
import { layoutStore } from '../render/layoutStore';
import { awaitMediaAddressResolver, setMediaAddressResolver } from '../render/backgroundSource';
import { relocateSyncedMediaPath } from '../render/syncedMediaPath';
import { assetAddress, assetBase } from '../platform/assets';
import { documentDir, PROGRAM_FOLDER } from '../platform/paths';
import { prepareControlStorage } from './controlPorts';

// The control screen is most of the bundle; output windows, each in its own web process, never
// load it, which keeps their memory down.
const AppRoot = lazy(() => import('./AppRoot').then((module) => ({ default: module.AppRoot })));

function viewFor(role: PageRole): ReactElement {
  switch (role.kind) {
    case 'splash':
      return <NativeSplash />;
    case 'output':
      return <ProjectorPage outputId={role.outputId} />;
    case 'span':
      return <SpanPage />;
    case 'control':
      return (
        <Suspense fallback={null}>
          <AppRoot />
        </Suspense>
      );
  }
}

const role = pageRole(window.location.search);
document.documentElement.dataset.role = role.kind;
if (isShell()) {
  installShellPage(document);
  installFileAccess(hostFileAccess);
  // The control window owns the layouts file: it reads it once at start into the shared local
  // storage, from which every output window picks the layouts up.
  // The same holds for the wide-screen set-up; the span window draws the set-up of its frames.
  if (role.kind === 'control') {
    void layoutStore().loadFromFile();
    void screenSetupStore().loadFromFile();
  }
  // Local pictures and videos are loaded through the host's media server; its address prefix is
  // asked once, after which every local path maps to an address without a round trip. A path into
  // another computer's media folder (a synced theme) is read from this computer's.
  awaitMediaAddressResolver();
  Promise.all([assetBase(), documentDir().then((documents) => `${documents}/${PROGRAM_FOLDER}`, () => null)]).then(
    ([base, programFolder]) =>
      setMediaAddressResolver((stored) => {
        const path = programFolder ? relocateSyncedMediaPath(stored, programFolder) : stored;
        return path.startsWith('/') ? assetAddress(base, path) : path;
      }),
    (error: unknown) => {
      console.warn('Não foi possível obter o endereço de mídias locais:', error);
      setMediaAddressResolver((path) => path);  // views waiting for it draw the paths as they are
    },
  );
}

const container = document.getElementById('root');
if (!container) throw new Error('Elemento raiz "#root" ausente na página.');
// The control window clears an older build's keys first; when it did, the page reloads instead.
if (role.kind !== 'control' || prepareControlStorage()) createRoot(container).render(<StrictMode>{viewFor(role)}</StrictMode>);
