// Test page: the control window's working area on the real store, signed out and quiet, in one
// of two states (?view=…):
// - "welcome": the welcome screen over generated schedules (?count=…, 800 unless given), half
//   of them still ahead, a third with a background picture, each with a few songs. The screen is
//   drawn when the benchmark asks (welcomeHarness.show), so the draw can be timed on its own;
// - "live": one schedule open on the live screen, its first song selected (the "ESTILO" panel
//   and the preview it changes).
// Used by scripts/bench-schedules.mjs.
import '../../../src/app/index.css';
import '../../../src/app/fonts.css';
import { flushSync } from 'react-dom';
import { createRoot } from 'react-dom/client';
import { StoreProvider } from '../../../src/lib/store/StoreProvider';
import { ControlWorkspace } from '../../../src/live/ControlWorkspace';
import { localDateText } from '../../../src/live/schedules/scheduleDates';
import type { Schedule, ScheduleItem } from '../../../src/model/records';
import { defaultTheme } from '../../../src/model/theme';
import { openedControlStore } from '../../../src/test/openedControlStore';

declare global {
  interface Window {
    welcomeHarness: { show(): void; hide(): void };
  }
}

const DAY_MS = 86_400_000;
const PICTURES = ['dot-grid', 'mesh-gradient', 'god-rays', 'color-panels', 'fluted-glass', 'dithering'];
const TITLES = ['Santo Espírito', 'Grande é o Senhor', 'Rocha Eterna', 'Aleluia', 'Digno é o Cordeiro', 'Te Louvarei'];

function items(n: number): ScheduleItem[] {
  return Array.from({ length: 2 + (n % 5) }, (_, k) => ({
    id: k + 1,
    title: TITLES[(n + k) % TITLES.length],
    artist: 'Coral Vida',
    slides: [`${TITLES[(n + k) % TITLES.length]}\nLinha dois da música ${n}`, 'Segundo slide'],
  }));
}

function schedules(count: number): Schedule[] {
  const now = Date.now();
  return Array.from({ length: count }, (_, n) => {
    const theme = defaultTheme();
    if (n % 3 === 0) {
      theme.backgroundImage = `/shaders/${PICTURES[n % PICTURES.length]}.webp`;
      theme.backgroundImageOpacity = 0.8;
    } else {
      theme.backgroundColor = `#${(0x101010 + n * 0x030507).toString(16).slice(-6)}`;
    }
    const date = localDateText(now + (n - count / 2) * DAY_MS);
    const created = new Date(now - (count - n) * 60_000).toISOString();
    return { id: `s-${n}`, name: `Culto ${n}`, date, songs: items(n), theme, createdAt: created, updatedAt: created };
  });
}

const query = new URLSearchParams(window.location.search);
const all = schedules(Number(query.get('count') ?? 800));
const store = openedControlStore(all[0]);
const root = createRoot(document.getElementById('root')!);
const workspace = (
  <StoreProvider store={store}>
    <ControlWorkspace onOpenSchedules={() => {}} onNewSchedule={() => {}} onFeedback={() => {}} />
  </StoreProvider>
);

if (query.get('view') === 'live') {
  root.render(workspace);
} else {
  store.getState().actions.library.closeSchedule();
  store.setState((shape) => ({ state: { ...shape.state, library: { ...shape.state.library, schedules: all } } }));
  window.welcomeHarness = {
    show: () => flushSync(() => root.render(workspace)),
    hide: () => flushSync(() => root.render(null)),
  };
}
