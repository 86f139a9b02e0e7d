import { afterEach, describe, expect, it, vi } from 'vitest';
import type { SpanSlot } from '../../live/projection/projectionSlice';
import type { WebviewLifecycleEvent, WebviewWindowOptions } from '../../platform/webviewWindow';
import { defaultScreenSetup, type ScreenSetup } from '../../model/screenSetup';
import type { WideMonitor } from './monitors';
import { tileSideBySide } from './sliceLayout';
import { SPAN_POPUP_BLOCKED_TEXT, spanPage } from './spanWindow';
import { wideScreenSlice, type SpanSwitches, type WideScreenPorts, type WideScreenState } from './wideScreenSlice';

const monitor = (name: string, x: number): WideMonitor => ({ name, x, y: 0, width: 1920, height: 1080 });
const control = monitor('Control', 0);
const left = monitor('P1', 1920);
const right = monitor('P2', 3840);
const tiled = (monitors: WideMonitor[]) => tileSideBySide(monitors, 0, defaultScreenSetup(), 1, () => 0);

function fakeWindow(label: string, options: WebviewWindowOptions) {
  const handlers = new Map<WebviewLifecycleEvent, (detail: unknown) => void>();
  return {
    label, options,
    fire: (event: WebviewLifecycleEvent, detail: unknown = null) => handlers.get(event)?.(detail),
    once: (event: WebviewLifecycleEvent, handler: (detail: unknown) => void) => void handlers.set(event, handler),
    window: { setPosition: vi.fn(async () => {}), setSize: vi.fn(async () => {}), close: vi.fn(async () => {}), destroy: vi.fn(async () => {}) },
  };
}

function harness({ native = true, monitors = [control, left, right], saved = null as SpanSwitches | null, openLabels = [] as string[], setup: initial = defaultScreenSetup() } = {}) {
  let setup: ScreenSetup = initial;
  const attached: string[] = [];
  const listeners = new Set<() => void>();
  const spans: Array<SpanSlot | null> = [];
  const created: Array<ReturnType<typeof fakeWindow>> = [];
  const popups: Array<{ closed: boolean; close: () => void }> = [];
  let monitorList = monitors;
  let monitorsChanged = () => {};
  const ports: WideScreenPorts = {
    setups: {
      current: () => setup,
      save: async (next) => { setup = next; listeners.forEach((l) => l()); },
      subscribe: (l) => { listeners.add(l); return () => listeners.delete(l); },
    },
    projection: { setSpan: (span) => void spans.push(span) },
    windows: {
      native, pageBase: '/',
      scaleAt: async () => 1,
      removeWindow: async () => {},
      createWindow: (label, options) => {
        const handle = fakeWindow(label, options);
        created.push(handle);
        return handle as never;
      },
      attachWindow: (label) => {
        attached.push(label);
        const handle = fakeWindow(label, { url: '' });
        created.push(handle);
        return handle as never;
      },
      openPopup: () => {
        const popup = { closed: false, close: () => { popup.closed = true; } };
        popups.push(popup);
        return popup;
      },
      alert: vi.fn(),
    },
    listMonitors: async () => monitorList,
    onMonitorsChanged: (listener) => { monitorsChanged = listener; return () => {}; },
    session: { load: () => saved, save: (switches) => void (saved = switches) },
    openWindowLabels: async () => openLabels,
  };
  let state: WideScreenState = wideScreenSlice.initial;
  const actions = wideScreenSlice.actions({ get: () => state, update: (op) => (state = op(state)), now: () => 0 }, ports);
  actions.start();
  const settle = () => new Promise((resolve) => setTimeout(resolve, 0));
  return {
    actions, spans, created, popups, ports, settle, attached,
    saved: () => saved,
    state: () => state,
    unplug: async (gone: string) => {
      monitorList = monitorList.filter((m) => m.name !== gone);
      monitorsChanged();
      await settle();
    },
  };
}

afterEach(() => vi.restoreAllMocks());

describe('the wide screen', () => {
  it('opens one unfocused borderless window over the tiled monitors and sends the span frame', async () => {
    const h = harness();
    await h.actions.save(tiled([left, right]));
    h.actions.turnOn();
    await h.settle();
    expect(h.created).toHaveLength(1);
    const [win] = h.created;
    expect(win.label).toBe('projector_span');
    expect(win.options).toMatchObject({
      url: spanPage('/'), title: 'HinovaPro Tela Ampla', decorations: false, resizable: false, focus: false, skipTaskbar: true,
      x: 1920, y: 0, width: 3840, height: 1080,
    });
    win.fire('created');
    await h.settle();
    expect(win.window.setPosition).toHaveBeenCalledWith({ x: 1920, y: 0 });
    expect(win.window.setSize).toHaveBeenCalledWith({ width: 3840, height: 1080 });
    expect(h.spans.at(-1)).toMatchObject({ kind: 'main', testPattern: false });
    expect(spanPage('/')).toBe('/?projector=true&outputId=span&span=true');
  });

  it('re-creates the window when the displays change, and only redraws for other edits', async () => {
    const h = harness();
    await h.actions.save(tiled([left, right]));
    h.actions.turnOn();
    await h.settle();
    const setup = h.state().setup;
    await h.actions.save({ ...setup, outputType: 'stage' });
    await h.settle();
    expect(h.created).toHaveLength(1);
    expect(h.spans.at(-1)).toMatchObject({ kind: 'stage' });
    h.actions.toggleTestPattern();
    expect(h.spans.at(-1)).toMatchObject({ testPattern: true });

    const moved = { ...setup, slices: setup.slices.map((s, i) => (i === 1 ? { ...s, display: { ...s.display, y: 100 } } : s)) };
    await h.actions.save(moved);
    await h.actions.save({ ...moved, slices: moved.slices.map((s) => ({ ...s, display: { ...s.display, y: 50 } })) });
    h.created[0].fire('destroyed');
    await h.settle();
    expect(h.created).toHaveLength(2);
    expect(h.created[1].options).toMatchObject({ y: 50, height: 1080 });
    expect(h.state().on).toBe(true);
  });

  it('turns off when the user closes the window, but not when it closes its own', async () => {
    const h = harness();
    await h.actions.save(tiled([left, right]));
    h.actions.turnOn();
    await h.settle();
    h.created[0].fire('destroyed');
    expect(h.state().on).toBe(false);
    expect(h.spans.at(-1)).toBeNull();
  });

  it('leaves out a slice whose monitor is gone and shrinks the window to the rest', async () => {
    vi.spyOn(console, 'warn').mockImplementation(() => {});
    const h = harness();
    await h.actions.save(tiled([left, right]));
    h.actions.turnOn();
    await h.settle();
    await h.unplug('P2');
    h.created[0].fire('destroyed');
    await h.settle();
    expect(h.created[1].options).toMatchObject({ x: 1920, width: 1920 });
    expect((h.spans.at(-1)!.screenSetup as ScreenSetup).slices.map((s) => s.name)).toEqual(['Tela 1']);
    expect(h.state().on).toBe(true);
  });

  it('takes back the span window after this window reloads, without opening another', async () => {
    const h = harness({ saved: { on: true, testPattern: true }, openLabels: ['main', 'projector_span'], setup: tiled([left, right]) });
    await h.settle();
    expect(h.attached).toEqual(['projector_span']);
    expect(h.created).toHaveLength(1);
    expect([h.state().on, h.state().testPattern]).toEqual([true, true]);
    expect(h.spans.at(-1)).toMatchObject({ testPattern: true });

    const gone = harness({ saved: { on: true, testPattern: false }, openLabels: ['main'], setup: tiled([left, right]) });
    await gone.settle();
    expect([gone.state().on, gone.created.length, gone.saved()]).toEqual([false, 0, { on: false, testPattern: false }]);
  });

  it('does not turn on without slices', async () => {
    const h = harness();
    h.actions.turnOn();
    await h.settle();
    expect([h.state().on, h.created.length]).toEqual([false, 0]);
  });

  it('in a browser opens the pop-up at B, and a blocked or closed pop-up turns it off', async () => {
    vi.useFakeTimers();
    try {
      const h = harness({ native: false, monitors: [] });
      await h.actions.save(tiled([left, right]));
      h.actions.turnOn();
      await vi.advanceTimersByTimeAsync(0);
      expect(h.popups).toHaveLength(1);
      h.popups[0].closed = true;
      await vi.advanceTimersByTimeAsync(600);
      expect(h.state().on).toBe(false);

      h.ports.windows.openPopup = () => null;
      h.actions.turnOn();
      await vi.advanceTimersByTimeAsync(0);
      expect(h.ports.windows.alert).toHaveBeenCalledWith(SPAN_POPUP_BLOCKED_TEXT);
      expect(h.state().on).toBe(false);
    } finally {
      vi.useRealTimers();
    }
  });
});
