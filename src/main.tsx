// Entry of every window of the program. The page address picks the role; inside the desktop
// host the shell page behaviour is installed before anything is drawn.

import './index.css';
import './fonts.css';
import { StrictMode, type ReactElement } from 'react';
import { createRoot } from 'react-dom/client';
import { AppRoot } from './live/AppRoot';
import { BlackOutputPage } from './shell/BlackOutputPage';
import { isShell } from './shell/bridge';
import { NativeSplash } from './shell/NativeSplash';
import { pageRole, type PageRole } from './shell/pageRole';
import { installShellPage } from './shell/shellPage';

function viewFor(role: PageRole): ReactElement {
  switch (role.kind) {
    case 'splash':
      return <NativeSplash />;
    case 'output':
    case 'span':
      return <BlackOutputPage role={role} />;
    case 'control':
      return <AppRoot />;
  }
}

const role = pageRole(window.location.search);
document.documentElement.dataset.role = role.kind;
if (isShell()) installShellPage(document);

const container = document.getElementById('root');
if (!container) throw new Error('Elemento raiz "#root" ausente na página.');
createRoot(container).render(<StrictMode>{viewFor(role)}</StrictMode>);
