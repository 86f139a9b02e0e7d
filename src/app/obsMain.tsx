// Entry of the broadcast page that OBS loads from the local broadcast server. The page stays
// transparent so only what is drawn on it shows over the camera.

import './index.css';
import './fonts.css';
import '../shell/broadcastPage.css';
import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import { BroadcastPage } from '../shell/BroadcastPage';

const container = document.getElementById('root');
if (!container) throw new Error('Elemento raiz "#root" ausente na página.');
createRoot(container).render(
  <StrictMode>
    <BroadcastPage />
  </StrictMode>,
);
