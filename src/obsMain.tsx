// Entry of the broadcast page that OBS loads from the local broadcast server. The page stays
// transparent so only what is drawn on it shows over the camera; the slide feed is mounted
// here by the broadcast page's own view.

import './index.css';
import { createRoot } from 'react-dom/client';

const container = document.getElementById('root');
if (!container) throw new Error('Elemento raiz "#root" ausente na página.');
createRoot(container).render(null);
