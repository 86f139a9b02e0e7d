import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { BroadcastState } from '../../model/broadcastState';
import type { Layout } from '../../model/layoutTypes';
import { defaultTheme } from '../../model/theme';
import type { WebviewLifecycleEvent, WebviewWindow, WebviewWindowOptions } from '../../platform/webviewWindow';
import type { HostWindow } from '../../platform/hostWindow';
import type { ProjectorMessage, UpdateMultiMessage } from './projectorChannel';
import { POPUP_BLOCKED_TEXT, type PopupWindow } from './outputWindows';
import { projectionSlice, type ProjectionActions, type ProjectionPorts, type ProjectionState } from './projectionSlice';
import type { ScreenRecord } from './screenRecords';

const layoutOf = (kind: string): Layout => ({ id: `builtin-${kind}`, name: kind, isBuiltIn: true, background: { source: 'theme' }, layers: [] });
const song = { type: 'lyrics', title: 'Hino', artist: 'Coral', slides: ['Um', 'Dois'] };
const monitor = (id: string, left: number): ScreenRecord => ({ id, label: id, width: 1920, height: 1080, left, top: 0, isPrimary: left === 0 });
const DUMMY1 = monitor('DUMMY1', 1920);
const DUMMY2 = monitor('DUMMY2', 3840);

/** A window service that records what is made and lets a test play the host's notifications. */
class FakeWindows {
  created: { label: string; options: WebviewWindowOptions }[] = [];
  calls: string[] = [];
  private lifecycles = new Map<WebviewWindow, Map<WebviewLifecycleEvent, ((d: unknown) => void)[]>>();
  handles: WebviewWindow[] = [];
  popups: { url: string; closed: boolean; close(): void }[] = [];
  blockPopups = false;
  alerts: string[] = [];
  native = true;

  private handle(label: string): WebviewWindow {
    const waiting = new Map<WebviewLifecycleEvent, ((d: unknown) => void)[]>();
    const act = (name: string) => () => {
      this.calls.push(`${name} ${label}`);
      return Promise.resolve();
    };
    const window = {
      label, setPosition: act('setPosition'), setFullscreen: (on: boolean) => act(`setFullscreen(${on})`)(), close: act('close'), destroy: act('destroy'),
    } as unknown as HostWindow;
    const handle: WebviewWindow = { label, window, once: (event, h) => waiting.set(event, [...(waiting.get(event) ?? []), h]) };
    this.lifecycles.set(handle, waiting);
    this.handles.push(handle);
    return handle;
  }

  fire(handle: WebviewWindow, event: WebviewLifecycleEvent): void {
    for (const h of this.lifecycles.get(handle)?.get(event) ?? []) h(null);
  }

  ports() {
    return {
      native: this.native,
      pageBase: '/',
      listMonitors: () => Promise.resolve({
        monitors: [DUMMY1, DUMMY2].map((m) => ({ name: m.label, position: { x: m.left, y: m.top }, size: { width: m.width, height: m.height }, scaleFactor: 1 })),
        primaryIndex: null,
      }),
      removeWindow: (label: string) => {
        this.calls.push(`remove ${label}`);
        return Promise.resolve();
      },
      createWindow: (label: string, options: WebviewWindowOptions) => {
        this.created.push({ label, options });
        return this.handle(label);
      },
      attachWindow: (label: string) => this.handle(label),
      openPopup: (url: string): PopupWindow | null => {
        if (this.blockPopups) return null;
        const popup = { url, closed: false, close() { this.closed = true; } };
        this.popups.push(popup);
        return popup;
      },
      alert: (text: string) => this.alerts.push(text),
    };
  }
}

interface Harness {
  actions: ProjectionActions;
  state: () => ProjectionState;
  posted: ProjectorMessage[];
  frames: () => UpdateMultiMessage['outputs'];
  receive: (message: ProjectorMessage) => void;
  windows: FakeWindows;
  published: BroadcastState[];
  saved: { value: Record<string, ScreenRecord> };
  monitorsChanged: () => void;
  listed: { records: ScreenRecord[] };
}

function harness(options: { saved?: Record<string, ScreenRecord>; openLabels?: string[]; native?: boolean; clock?: () => number } = {}): Harness {
  let state = projectionSlice.initial;
  const posted: ProjectorMessage[] = [];
  let handler: (m: ProjectorMessage) => void = () => {};
  let monitorsListener = () => {};
  const windows = new FakeWindows();
  windows.native = options.native ?? true;
  const published: BroadcastState[] = [];
  const saved = { value: options.saved ?? {} };
  const listed = { records: [DUMMY1, DUMMY2] };
  const ports: ProjectionPorts = {
    channel: { post: (m) => posted.push(m), subscribe: (h) => ((handler = h), () => {}), close: () => {} },
    layouts: { layoutForOutput: layoutOf, subscribe: () => () => {} },
    windows: windows.ports(),
    listMonitors: () => Promise.resolve({ records: listed.records, denied: false }),
    onMonitorsChanged: (l) => ((monitorsListener = l), () => {}),
    publishBroadcast: (s) => published.push(s),
    clock: options.clock ?? (() => 1000),
    savedOutputs: { load: () => saved.value, save: (v) => (saved.value = v) },
    openWindowLabels: () => Promise.resolve(options.openLabels ?? []),
  };
  const actions = projectionSlice.actions({ get: () => state, update: (op) => (state = op(state)), now: () => 0 }, ports);
  actions.start();
  const frames = () => (posted.filter((m) => m.type === 'UPDATE_MULTI').at(-1) as UpdateMultiMessage).outputs;
  return { actions, state: () => state, posted, frames, receive: (m) => handler(m), windows, published, saved, monitorsChanged: () => monitorsListener(), listed };
}

const flush = () => new Promise((r) => setTimeout(r, 0));

describe('projection controller', () => {
  it('posts one complete snapshot per change, each open output with its own kind and layout', async () => {
    const h = harness();
    h.actions.activate(DUMMY1, 'main');
    h.actions.activate(DUMMY2, 'stage');
    const before = h.posted.length;
    h.actions.setProjection(song, 1, defaultTheme());
    expect(h.posted.length).toBe(before + 1);
    const last = h.posted.at(-1) as UpdateMultiMessage;
    expect(last.seq).toBeGreaterThan(0);
    expect(last.sentAt).toBe(1000);
    expect(h.frames().DUMMY1).toMatchObject({ type: 'main', content: 'Dois', layout: { id: 'builtin-main' } });
    expect(h.frames().DUMMY2).toMatchObject({ type: 'stage', content: 'Dois', layout: { id: 'builtin-stage' } });
    h.actions.toggleClearText();
    expect(h.frames().DUMMY1.content).toBe('');
    h.actions.restore();
    expect(h.frames().DUMMY1.content).toBe('Dois');
  });

  it('answers an output that asks for its first frame', () => {
    const h = harness();
    h.actions.activate(DUMMY1, 'main');
    h.posted.length = 0;
    h.receive({ type: 'REQUEST_INITIAL', outputId: 'DUMMY1' });
    expect(h.posted).toHaveLength(1);
    expect(h.frames()).toHaveProperty('DUMMY1');
  });

  it('carries the wide screen in its slot', () => {
    const h = harness();
    h.actions.setSpan({ kind: 'background', screenSetup: { slices: [] }, testPattern: true });
    expect(h.frames().span).toMatchObject({ type: 'background', screenSetup: { slices: [] }, testPattern: true });
  });

  it('publishes the broadcast state only once the link was started', () => {
    const h = harness();
    h.actions.setProjection(song, 0, defaultTheme());
    expect(h.published).toHaveLength(0);
    h.actions.broadcastStarted(47800);
    h.actions.toggleClearText();
    expect(h.published.at(-1)?.data).toMatchObject({ content: '', title: '', slideIndex: 0, totalSlides: 2 });
    expect(h.published.at(-1)?.layout.id).toBe('builtin-obs');
  });

  describe('background video', () => {
    beforeEach(() => vi.useFakeTimers());
    afterEach(() => vi.useRealTimers());

    it('tells the outputs to jump and forgets the position 100 ms later', () => {
      const h = harness();
      h.actions.activate(DUMMY1, 'main');
      h.actions.seekVideo(42);
      expect(h.posted).toContainEqual({ type: 'BG_VIDEO_SEEK', time: 42 });
      expect(h.frames().DUMMY1.bgVideoState.seekTo).toBe(42);
      vi.advanceTimersByTime(99);
      expect(h.state().bgVideo.seekTo).toBe(42);
      vi.advanceTimersByTime(1);
      expect(h.frames().DUMMY1.bgVideoState.seekTo).toBeNull();
    });

    it('resets to playing, muted, half volume', () => {
      const h = harness();
      h.actions.setVideoPlaying(false);
      h.actions.setVideoVolume(0.8);
      expect(h.state().bgVideo).toMatchObject({ playing: false, muted: false, volume: 0.8 });
      h.actions.resetVideo();
      expect(h.state().bgVideo).toEqual({ playing: true, muted: true, volume: 0.5, seekTo: null });
    });

    it('starts the clock when a video goes on the air and moves it by pause, play and seek only', () => {
      let now = 10_000;
      const h = harness({ clock: () => now });
      h.actions.activate(DUMMY1, 'main');
      const looping = { ...defaultTheme(), backgroundImage: '/midia/videos/culto.mp4' };
      h.actions.setProjection(song, 0, looping);
      expect(h.frames().DUMMY1.bgVideoClock).toEqual({ zeroAt: 10_000, pausedAt: null });
      now = 13_000;
      h.actions.setProjection(song, 1, { ...looping, fontSize: 60 });
      h.actions.resetVideo();
      expect(h.frames().DUMMY1.bgVideoClock).toEqual({ zeroAt: 10_000, pausedAt: null });
      h.actions.setVideoPlaying(false);
      expect(h.frames().DUMMY1.bgVideoClock).toEqual({ zeroAt: 10_000, pausedAt: 3 });
      now = 20_000;
      h.actions.setVideoPlaying(true);
      expect(h.frames().DUMMY1.bgVideoClock).toEqual({ zeroAt: 17_000, pausedAt: null });
      h.actions.seekVideo(1);
      expect(h.frames().DUMMY1.bgVideoClock).toEqual({ zeroAt: 19_000, pausedAt: null });
      h.actions.setProjection(song, 0, { ...looping, backgroundImage: '/midia/videos/outro.webm' });
      expect(h.frames().DUMMY1.bgVideoClock).toEqual({ zeroAt: 20_000, pausedAt: null });
      h.actions.setProjection(song, 0, defaultTheme());
      expect(h.frames().DUMMY1.bgVideoClock).toBeNull();
    });
  });
});

describe('output windows', () => {
  it('opens an undecorated black window on the chosen monitor, then places it and goes full screen', async () => {
    const h = harness();
    h.actions.activate({ ...DUMMY2, label: 'Monitor Sala 2', id: 'Monitor_Sala_2' }, 'stage');
    await flush();
    expect(h.windows.created).toHaveLength(1);
    const { label, options } = h.windows.created[0];
    expect(label).toBe('projector_Monitor_Sala_2');
    expect(options).toMatchObject({
      url: '/?projector=true&outputId=Monitor_Sala_2', title: 'HinovaPro Projetor', decorations: false, fullscreen: false,
      backgroundColor: '#000000', x: 3840, y: 0, width: 1920, height: 1080,
    });
    h.windows.fire(h.windows.handles[0], 'created');
    await flush();
    expect(h.windows.calls).toEqual(['remove projector_Monitor_Sala_2', 'setPosition projector_Monitor_Sala_2', 'setFullscreen(true) projector_Monitor_Sala_2']);
  });

  it('keeps the window on a change of kind, re-creates it on a change of geometry, and a closed window drops its record', async () => {
    const h = harness();
    h.actions.activate(DUMMY1, 'main');
    await flush();
    h.actions.activate(DUMMY1, 'stage');
    await flush();
    expect(h.windows.created).toHaveLength(1);
    expect(h.frames().DUMMY1.type).toBe('stage');

    h.actions.activate({ ...DUMMY1, width: 1280, height: 720 }, 'stage');
    await flush();
    const [old] = h.windows.handles;
    expect(h.windows.calls).toContain('close projector_DUMMY1');
    h.windows.fire(old, 'destroyed');
    await flush();
    expect(h.windows.created).toHaveLength(2);
    expect(h.state().outputs).toHaveProperty('DUMMY1');

    h.windows.fire(h.windows.handles[1], 'destroyed');
    expect(h.state().outputs).not.toHaveProperty('DUMMY1');
  });

  it('closing one output leaves the others, and "Encerrar" closes them all without dropping records twice', async () => {
    const h = harness();
    h.actions.activate(DUMMY1, 'main');
    h.actions.activate(DUMMY2, 'stage');
    await flush();
    h.actions.deactivate('DUMMY1');
    expect(Object.keys(h.state().outputs)).toEqual(['DUMMY2']);
    h.actions.deactivateAll();
    await flush();
    expect(h.state().outputs).toEqual({});
    expect(h.windows.calls.filter((c) => c.startsWith('close'))).toEqual(['close projector_DUMMY1', 'close projector_DUMMY2']);
  });

  it('falls back to a pop-up outside the shell, and a blocked one alerts and drops the record', async () => {
    const h = harness({ native: false });
    h.actions.activate({ ...DUMMY1, id: 'default-screen' }, 'main');
    await flush();
    expect(h.windows.popups[0].url).toBe('/?projector=true&outputId=default-screen');
    h.windows.blockPopups = true;
    h.actions.activate(DUMMY2, 'main');
    await flush();
    expect(h.windows.alerts).toEqual([POPUP_BLOCKED_TEXT]);
    expect(Object.keys(h.state().outputs)).toEqual(['default-screen']);
  });

  it('closes only the outputs whose monitor is gone', async () => {
    const h = harness();
    h.actions.activate(DUMMY1, 'main');
    h.actions.activate(DUMMY2, 'stage');
    await flush();
    h.listed.records = [DUMMY1];
    h.monitorsChanged();
    await flush();
    expect(Object.keys(h.state().outputs)).toEqual(['DUMMY1']);
  });

  it('takes back outputs still open after a reload and leaves them out of the frames until the projection changes', async () => {
    const h = harness({ saved: { DUMMY1: { ...DUMMY1, forcedType: 'stage' }, DUMMY2 }, openLabels: ['main', 'projector_DUMMY1'] });
    await flush();
    expect(Object.keys(h.state().outputs)).toEqual(['DUMMY1']);
    expect(h.windows.created).toHaveLength(0);
    h.actions.toggleClearBg();
    expect(h.frames()).toEqual({});
    h.actions.setProjection(song, 0, defaultTheme());
    expect(h.frames().DUMMY1).toMatchObject({ type: 'stage', content: 'Um' });
    expect(h.saved.value).toHaveProperty('DUMMY1');
    h.windows.fire(h.windows.handles[0], 'destroyed');
    expect(h.state().outputs).toEqual({});
  });
});
