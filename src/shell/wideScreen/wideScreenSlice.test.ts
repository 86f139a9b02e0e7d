import { afterEach, describe, expect, it, vi } from 'vitest';
import type { SpanSlot } from '../../live/projection/projectionSlice';
import type { WebviewLifecycleEvent, WebviewWindowOptions } from '../../platform/webviewWindow';
import { defaultScreenSetup, type ScreenSetup } from '../../model/screenSetup';
import type { WideMonitor } from './monitors';
import { tileSideBySide } from './sliceLayout';
import { SPAN_POPUP_BLOCKED_TEXT, spanPage } from './spanWindow';
import { shownSetup, wideScreenSlice, type SpanSwitches, type WideScreenPorts, type WideScreenState } from './wideScreenSlice';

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

function harness({ native = true, monitors = [control, left, right], saved = null as SpanSwitches | null, openLabels = [] as string[], setup: initial = defaultScreenSetup(), controlAt = { x: 100, y: 40 } as { x: number; y: number } | null } = {}) {
  let setup: ScreenSetup = initial;
  const attached: string[] = [];
  const listeners = new Set<() => void>();
  const spans: Array<SpanSlot | null> = [];
  const created: Array<ReturnType<typeof fakeWindow>> = [];
  const popups: Array<{ closed: boolean; close: () => void }> = [];
  let monitorList = monitors;
  let listings = 0;
  let updates = 0;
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
    listMonitors: async () => {
      listings += 1;
      return monitorList;
    },
    onMonitorsChanged: (listener) => { monitorsChanged = listener; return () => {}; },
    session: { load: () => saved, save: (switches) => void (saved = switches) },
    openWindowLabels: async () => openLabels,
    controlWindowAt: () => controlAt,
  };
  let state: WideScreenState = wideScreenSlice.initial;
  const actions = wideScreenSlice.actions({ get: () => state, update: (op) => {
    updates += 1;
    state = op(state);
  }, now: () => 0 }, ports);
  actions.start();
  const settle = () => new Promise((resolve) => setTimeout(resolve, 0));
  return {
    actions, spans, created, popups, ports, settle, attached,
    saved: () => saved,
    state: () => state,
    listings: () => listings,
    updates: () => updates,
    unplug: async (gone: string) => {
      monitorList = monitorList.filter((m) => m.name !== gone);
      monitorsChanged();
      await settle();
    },
  };
}

afterEach(() => vi.restoreAllMocks());

describe('the slices the span window shows', () => {
  const below = { name: 'Below', x: 1920, y: 1080, width: 1920, height: 1080 };
  const names = (setup: ScreenSetup) => setup.slices.map((s) => s.display.x + ',' + s.display.y);
  interface ShownCase { case: string; monitors: WideMonitor[]; slices: WideMonitor[]; at: { x: number; y: number } | null; shown: string[]; over: string[] }
  it.each<ShownCase>([
    { case: 'control monitor not covered', monitors: [control, left, right], slices: [left, right], at: { x: 100, y: 40 }, shown: ['1920,0', '3840,0'], over: [] },
    { case: 'a slice on the control monitor', monitors: [control, left, right], slices: [control, left, right], at: { x: 100, y: 40 }, shown: ['1920,0', '3840,0'], over: ['0,0'] },
    { case: 'slices either side of it', monitors: [control, left, right], slices: [control, right], at: { x: 2000, y: 40 }, shown: ['0,0'], over: ['3840,0'] },
    { case: 'the corner above the desktop: its column counts', monitors: [control, left, right], slices: [left, right], at: { x: 2000, y: -30 }, shown: ['3840,0'], over: ['1920,0'] },
    { case: 'a union reaching round a corner', monitors: [control, left, below], slices: [control, below], at: { x: 2000, y: 40 }, shown: ['0,0'], over: ['1920,1080'] },
    { case: 'in a browser (no control window to avoid)', monitors: [control], slices: [control], at: null, shown: ['0,0'], over: [] },
    { case: 'no monitor listed', monitors: [], slices: [control, left], at: { x: 100, y: 40 }, shown: ['0,0', '1920,0'], over: [] },
  ])('$case', ({ monitors, slices, at, shown, over }) => {
    const setup = tiled(slices);
    const result = shownSetup(setup, monitors, at);
    expect(names(result.setup)).toEqual(shown);
    expect(result.overControl).toEqual(setup.slices.filter((s) => over.includes(s.display.x + ',' + s.display.y)).map((s) => s.name));
  });

  it('leaves out a slice on no monitor before weighing the control window', () => {
    const result = shownSetup(tiled([control, left, right]), [control, left], { x: 100, y: 40 });
    expect(names(result.setup)).toEqual(['1920,0']);
    expect([result.leftOut, result.overControl]).toEqual([['Tela 3'], ['Tela 1']]);
  });
});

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
      x: 1920, y: 0, width: 3840, height: 1080, fullscreenArea: { x: 1920, y: 0, width: 3840, height: 1080 },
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

  it('opens at logical bounds by the listed scale, listing the monitors once, and updates the state once per save', async () => {
    const h = harness({ monitors: [control, { ...left, scale: 2 }, { ...right, scale: 2 }] });
    const setup = tiled([left, right]);
    const before = h.updates();
    await h.actions.save(setup);
    expect(h.updates() - before).toBe(1);
    h.actions.turnOn();
    await h.settle();
    expect(h.created[0].options).toMatchObject({ x: 960, width: 1920, height: 540 });

    await h.actions.save({ ...setup, slices: setup.slices.map((s) => ({ ...s, display: { ...s.display, y: 100 } })) });
    h.created[0].fire('destroyed');
    await h.settle();
    expect(h.created[1].options).toMatchObject({ x: 960, y: 50 });
    expect(h.listings()).toBe(1);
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

  it('never opens the window over the control window, and says which slices it left out', async () => {
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => {});
    const h = harness();
    await h.actions.save(tiled([control, left, right]));
    h.actions.turnOn();
    await h.settle();
    expect(h.created[0].options).toMatchObject({ x: 1920, width: 3840 });
    expect(warn).toHaveBeenCalledWith('Fatias que cobririam a janela de controle, deixadas de fora da Tela Ampla:', ['Tela 1']);
    h.actions.toggleTestPattern();
    expect(warn).toHaveBeenCalledTimes(1);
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
