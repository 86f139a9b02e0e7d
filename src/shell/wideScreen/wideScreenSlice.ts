// The wide screen of the control window: the set-up being edited, whether the wide screen is on,
// the test pattern, and the dialog. While on, every frame carries the "span" entry (the set-up
// with the slices that have a monitor, the pattern switch, the kind whose layout draws it) and
// the span window covers exactly those slices. Neither the on/off state nor the pattern is saved.
import type { SliceDefinition } from '../../lib/store/slice';
import type { SpanSlot } from '../../live/projection/projectionSlice';
import { defaultScreenSetup, type Rect, type ScreenSetup, type Slice } from '../../model/screenSetup';
import { monitorAt, scaleAt, type WideMonitor } from './monitors';
import { unionBounds } from './sliceLayout';
import { SPAN_WINDOW_LABEL, SpanWindow, type SpanWindowPorts } from './spanWindow';

export interface WideScreenState {
  on: boolean;
  testPattern: boolean;
  setup: ScreenSetup;
  dialogOpen: boolean;
  /** The monitors as last listed (empty until the dialog or the wide screen asks). */
  monitors: WideMonitor[];
}

export interface WideScreenPorts {
  setups: { current(): ScreenSetup; save(setup: ScreenSetup): Promise<void>; subscribe(listener: () => void): () => void };
  projection: { setSpan(span: SpanSlot | null): void };
  windows: SpanWindowPorts;
  listMonitors(): Promise<WideMonitor[]>;
  onMonitorsChanged(listener: () => void): () => void;
  /** The switches as this page last saw them, kept across a reload of this window only. */
  session: { load(): SpanSwitches | null; save(switches: SpanSwitches): void };
  /** Labels of the program's open windows (empty outside the desktop host). */
  openWindowLabels(): Promise<string[]>;
  /**
   * The control window's top-left corner in physical desktop pixels; null where the span window
   * cannot cover it (a browser's pop-up is a window of its own).
   */
  controlWindowAt(): { x: number; y: number } | null;
}

export interface SpanSwitches {
  on: boolean;
  testPattern: boolean;
}

export interface WideScreenActions {
  /** Follows the set-up file and the monitors; returns the stopper. */
  start(): () => void;
  showDialog(open: boolean): void;
  save(setup: ScreenSetup): Promise<void>;
  turnOn(): void;
  turnOff(): void;
  toggleTestPattern(): void;
  listMonitors(): Promise<WideMonitor[]>;
}

const overlaps = (a: Rect, m: WideMonitor) =>
  a.x < m.x + m.width && m.x < a.x + a.w && a.y < m.y + m.height && m.y < a.y + a.h;

export interface ShownSetup {
  setup: ScreenSetup;
  /** Names of the slices on no listed monitor. */
  leftOut: string[];
  /** Names of the slices that would put the span window over the control window. */
  overControl: string[];
}

/**
 * The set-up as the span window shows it: slices whose display meets no listed monitor are left
 * out, so a lost monitor shrinks the window instead of leaving it over empty desktop. With no
 * monitor list at all, every slice is shown. Then, in order, a slice is kept only while the
 * window over the kept ones stays off the control window's monitor: the window covers the whole
 * union, so even two slices either side of that monitor would hide the operator's screen.
 */
export function shownSetup(setup: ScreenSetup, monitors: WideMonitor[], controlAt: { x: number; y: number } | null = null): ShownSetup {
  const onMonitors = monitors.length === 0 ? setup.slices : setup.slices.filter((slice) => monitors.some((monitor) => overlaps(slice.display, monitor)));
  const leftOut = setup.slices.filter((slice) => !onMonitors.includes(slice)).map((slice) => slice.name);
  const control = controlAt ? monitorAt(monitors, controlAt) : undefined;
  const kept: Slice[] = [];
  const overControl: string[] = [];
  for (const slice of onMonitors) {
    if (control && overlaps(unionBounds([...kept, slice])!, control)) overControl.push(slice.name);
    else kept.push(slice);
  }
  return { setup: { ...setup, slices: kept }, leftOut, overControl };
}

export const wideScreenSlice: SliceDefinition<'wideScreen', WideScreenState, WideScreenActions, WideScreenPorts> = {
  key: 'wideScreen',
  initial: { on: false, testPattern: false, setup: defaultScreenSetup(), dialogOpen: false, monitors: [] },
  actions: ({ get, update }, ports) => {
    const window = new SpanWindow(ports.windows, () => turnOff());
    let loggedLeftOut = '';

    /** Puts the frames' entry and the window in line with the state. */
    function follow(): void {
      const { on, setup, testPattern, monitors } = get();
      ports.session.save({ on, testPattern });
      if (!on) {
        ports.projection.setSpan(null);
        window.show(null);
        return;
      }
      const shown = shownSetup(setup, monitors, ports.controlWindowAt());
      const key = JSON.stringify([shown.leftOut, shown.overControl]);
      if (key !== loggedLeftOut) {
        if (shown.leftOut.length) console.warn('Fatias sem monitor, deixadas de fora da Tela Ampla:', shown.leftOut);
        if (shown.overControl.length) {
          console.warn('Fatias que cobririam a janela de controle, deixadas de fora da Tela Ampla:', shown.overControl);
        }
      }
      loggedLeftOut = key;
      ports.projection.setSpan({ kind: setup.outputType, screenSetup: shown.setup, testPattern });
      // The monitors just listed give the scale: asking the host again would list them twice.
      const bounds = unionBounds(shown.setup.slices);
      window.show(bounds, bounds ? scaleAt(monitors, bounds) : 1);
    }

    async function listMonitors(): Promise<WideMonitor[]> {
      try {
        const monitors = await ports.listMonitors();
        update((s) => ({ ...s, monitors }));
      } catch (error) {
        console.error('Erro ao listar os monitores da Tela Ampla:', error);
      }
      return get().monitors;
    }

    /** After a reload of this window: a span window still open is taken back, not opened again. */
    async function takeBack(): Promise<void> {
      const saved = ports.session.load();
      if (!saved?.on) return;
      const labels = await ports.openWindowLabels().catch((error: unknown) => {
        console.error('Erro ao listar as janelas abertas:', error);
        return [] as string[];
      });
      const bounds = labels.includes(SPAN_WINDOW_LABEL) ? unionBounds(shownSetup(get().setup, await listMonitors(), ports.controlWindowAt()).setup.slices) : null;
      if (!bounds) return ports.session.save({ on: false, testPattern: false });
      window.adopt(bounds);
      update((s) => ({ ...s, on: true, testPattern: saved.testPattern }));
      follow();
    }

    function turnOff(): void {
      if (!get().on) return;
      update((s) => ({ ...s, on: false }));
      follow();
    }

    return {
      start() {
        update((s) => ({ ...s, setup: ports.setups.current() }));
        const stops = [
          ports.setups.subscribe(() => {
            const setup = ports.setups.current();
            // This window's own save has put it in the state already.
            if (setup !== get().setup) update((s) => ({ ...s, setup }));
            if (get().on) follow();
          }),
          ports.onMonitorsChanged(() => {
            if (!get().on && !get().dialogOpen) return;
            void listMonitors().then(() => get().on && follow());
          }),
        ];
        void takeBack();
        return () => stops.forEach((stop) => stop());
      },
      showDialog(open) {
        if (get().dialogOpen === open) return;
        update((s) => ({ ...s, dialogOpen: open }));
        if (open) void listMonitors();
      },
      // The store tells every listener, this slice included, so the frames follow from there.
      async save(setup) {
        update((s) => ({ ...s, setup }));
        await ports.setups.save(setup);
      },
      turnOn() {
        if (get().on || get().setup.slices.length === 0) return;
        update((s) => ({ ...s, on: true }));
        void listMonitors().then(() => get().on && follow());
      },
      turnOff,
      toggleTestPattern() {
        update((s) => ({ ...s, testPattern: !s.testPattern }));
        if (get().on) follow();
      },
      listMonitors,
    };
  },
};
