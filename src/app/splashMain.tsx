// Entry of the splash window. It loads only what the splash draws (its card, in the interface's
// style sheet and font) and the shell page behaviour, so that the splash is up within a second of
// the program's start; the renderer, the backend client and the rest of the application stay in
// the control window's entry (main.tsx), which loads meanwhile in its own window.

import './index.css';
import './fonts.css';
import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import { isShell } from '../platform/bridge';
import { NativeSplash } from '../shell/NativeSplash';
import { installShellPage } from '../shell/shellPage';

document.documentElement.dataset.role = 'splash';
if (isShell()) installShellPage(document);

const container = document.getElementById('root');
if (!container) throw new Error('Elemento raiz "#root" ausente na página.');
createRoot(container).render(
  <StrictMode>
    <NativeSplash />
  </StrictMode>,
);
