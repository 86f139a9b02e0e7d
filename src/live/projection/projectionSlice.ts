// The projection controller of the control window: what is on the air (item, slide, effective
// theme), the output switches, the background video controls and the open outputs. The live
// screen, the keys and the phone remote call its actions; every change posts one complete
// "UPDATE_MULTI" on the projector channel, and, once the broadcast link was started in this run,
// publishes the broadcast state.
//
// Service safety: an output changes only when a frame arrives. Nothing here times out or clears
// an output; outputs taken back after the control window reloaded are left out of the frames
// (so they keep their last one) until the operator next changes the projection.
import type { SliceDefinition } from '../../lib/store/slice';
import type { BroadcastState } from '../../model/broadcastState';
import type { Layout, OutputKind } from '../../model/layoutTypes';
import { defaultTheme, type Theme } from '../../model/theme';
import { buildOutputFrame, outputKind, type FrameInput, type OutputFrame, type ProjectedItem } from '../../render/outputFrame';
import {
  INITIAL_OUTPUT_STATE, SEEK_HOLD_MS, defaultVideoState, restoredOutput, sameVideoState, toggledOutput, withSeek, withVolume,
  type LiveVideoState, type OutputState, type OutputSwitch,
} from '../../render/outputState';
import {
  backgroundVideoOf, clockOnAir, clockPaused, clockPlaying, clockSeeked, type BgVideoClock,
} from '../../render/videoClock';
import { buildBroadcastState } from '../broadcastState';
import type { ProjectorChannel, ProjectorMessage } from './projectorChannel';
import { OutputWindows, type OutputWindowPorts } from './outputWindows';
import { SPAN_OUTPUT_ID, projectorWindowLabel, type ScreenRecord } from './screenRecords';

/** The wide screen's entry in the frames while it is on; its own issue fills it. */
export interface SpanSlot {
  kind: OutputKind;
  screenSetup: unknown;
  testPattern: boolean;
}

export interface MonitorListing {
  records: ScreenRecord[];
  /** The browser refused the screen list (the panel shows the red note). */
  denied: boolean;
}

export interface ProjectionState {
  item: ProjectedItem | null;
  slideIndex: number;
  theme: Theme;
  output: OutputState;
  bgVideo: LiveVideoState;
  /** The background video on the air (the projected theme's) and where it stands. */
  onAirVideo: string | null;
  bgVideoClock: BgVideoClock | null;
  /** Open outputs by id: a record here means its window is open or opening. */
  outputs: Record<string, ScreenRecord>;
  /** Ids taken back after a reload, left out of the frames until the projection changes. */
  adopted: string[];
  monitors: MonitorListing | null;
  span: SpanSlot | null;
  /** Set once the broadcast link was started in this run; from then on it is published. */
  broadcastPort: number | null;
  /** The outputs panel is open (its button, "PROJETAR", "SAÍDAS" and Ctrl+P share it). */
  outputsDialogOpen: boolean;
}

export interface ProjectionPorts {
  channel: ProjectorChannel;
  layouts: { layoutForOutput(kind: string): Layout; subscribe(listener: () => void): () => void };
  windows: OutputWindowPorts;
  listMonitors(): Promise<MonitorListing>;
  /** Calls `listener` when monitors come or go; returns the unsubscriber. */
  onMonitorsChanged(listener: () => void): () => void;
  publishBroadcast(state: BroadcastState): void;
  /** The clock the latency stamps read (ms since the epoch, sub-millisecond). */
  clock(): number;
  /** The open outputs as this page last saw them, kept across a reload of this window. */
  savedOutputs: { load(): Record<string, ScreenRecord>; save(outputs: Record<string, ScreenRecord>): void };
  /** Labels of the program's open windows (empty outside the desktop host). */
  openWindowLabels(): Promise<string[]>;
}

export interface ProjectionActions {
  /** Connects the channel, the layouts and the monitor events; takes back open outputs. Returns the stopper. */
  start(): () => void;
  setProjection(displayItem: ProjectedItem | null, index: number, effectiveTheme: Theme): void;
  toggleClearText(): void;
  toggleClearBg(): void;
  toggleLive(): void;
  restore(): void;
  setVideoPlaying(playing: boolean): void;
  setVideoVolume(volume: number): void;
  setVideoMuted(muted: boolean): void;
  seekVideo(seconds: number): void;
  /** Back to playing, muted, half volume (the operator selected another item). */
  resetVideo(): void;
  listMonitors(): Promise<MonitorListing>;
  activate(record: ScreenRecord, kind: OutputKind): void;
  deactivate(id: string): void;
  deactivateAll(): void;
  setSpan(span: SpanSlot | null): void;
  broadcastStarted(port: number): void;
  showOutputsDialog(open: boolean): void;
  toggleOutputsDialog(): void;
}

export const initialProjection = (): ProjectionState => ({
  item: null,
  slideIndex: 0,
  theme: defaultTheme(),
  output: { ...INITIAL_OUTPUT_STATE },
  bgVideo: defaultVideoState(),
  onAirVideo: null,
  bgVideoClock: null,
  outputs: {},
  adopted: [],
  monitors: null,
  span: null,
  broadcastPort: null,
  outputsDialogOpen: false,
});

/** The frames of every open output (and the wide screen while on), as one snapshot. */
export function buildFrames(state: ProjectionState, layoutFor: (kind: string) => Layout): Record<string, OutputFrame> {
  const input: FrameInput = {
    item: state.item, slideIndex: state.slideIndex, theme: state.theme, output: state.output, bgVideo: state.bgVideo, bgVideoClock: state.bgVideoClock,
  };
  const frames: Record<string, OutputFrame> = {};
  for (const record of Object.values(state.outputs)) {
    if (state.adopted.includes(record.id)) continue;
    const kind = outputKind(record);
    frames[record.id] = buildOutputFrame(input, kind, layoutFor(kind));
  }
  if (state.span) {
    const { kind, screenSetup, testPattern } = state.span;
    frames[SPAN_OUTPUT_ID] = { ...buildOutputFrame(input, kind, layoutFor(kind)), screenSetup, testPattern } as OutputFrame;
  }
  return frames;
}

/** Activating (also with a new kind) puts the output back into the frames. */
export const withOutput = (state: ProjectionState, record: ScreenRecord, kind: OutputKind): ProjectionState => ({
  ...state,
  outputs: { ...state.outputs, [record.id]: { ...record, forcedType: kind } },
  adopted: state.adopted.filter((id) => id !== record.id),
});

export function withoutOutputs(state: ProjectionState, ids: string[]): ProjectionState {
  const outputs = Object.fromEntries(Object.entries(state.outputs).filter(([id]) => !ids.includes(id)));
  return { ...state, outputs, adopted: state.adopted.filter((id) => !ids.includes(id)) };
}

/**
 * The projection with a new effective theme. The clock starts when another video goes on the air
 * and is left alone while the same one stays (another item with the same background keeps it
 * looping where it is).
 */
export function withProjectedTheme(state: ProjectionState, theme: Theme, now: number): ProjectionState {
  const video = backgroundVideoOf(theme);
  if (video === state.onAirVideo) return { ...state, theme };
  return { ...state, theme, onAirVideo: video, bgVideoClock: video ? clockOnAir(now, state.bgVideo.playing) : null };
}

/** The video state after a control, with the clock moved by play, pause and a seek to `seekTo`. */
export function withVideoControl(state: ProjectionState, bgVideo: LiveVideoState, now: number, seekTo?: number): ProjectionState {
  let clock = state.bgVideoClock;
  if (clock && bgVideo.playing !== state.bgVideo.playing) clock = bgVideo.playing ? clockPlaying(clock, now) : clockPaused(clock, now);
  if (clock && seekTo !== undefined) clock = clockSeeked(clock, seekTo, now);
  return { ...state, bgVideo, bgVideoClock: clock };
}

/** Open outputs whose monitor is no longer listed. */
export function outputsWithoutMonitor(state: ProjectionState, listed: ScreenRecord[]): string[] {
  return Object.keys(state.outputs).filter((id) => !listed.some((record) => record.id === id));
}

export const projectionSlice: SliceDefinition<'projection', ProjectionState, ProjectionActions, ProjectionPorts> = {
  key: 'projection',
  initial: initialProjection(),
  actions: ({ get, update }, ports) => {
    let seq = 0;
    let seekTimer: ReturnType<typeof setTimeout> | null = null;
    const windows = new OutputWindows(ports.windows, (id) => change((s) => withoutOutputs(s, [id])));

    function sendFrames(): void {
      const outputs = buildFrames(get(), (kind) => ports.layouts.layoutForOutput(kind));
      seq += 1;
      ports.channel.post({ type: 'UPDATE_MULTI', outputs, seq, sentAt: ports.clock() });
    }

    function publish(): void {
      const s = get();
      if (s.broadcastPort === null) return;
      const layout = ports.layouts.layoutForOutput('obs');
      ports.publishBroadcast(buildBroadcastState({ item: s.item, slideIndex: s.slideIndex, theme: s.theme, layout, isLive: s.output.isLive, clearText: s.output.clearText }));
    }

    /** Applies one change and tells every party that depends on it. */
    function change(operation: (state: ProjectionState) => ProjectionState, { broadcast = true } = {}): void {
      const before = get().outputs;
      update(operation);
      const after = get().outputs;
      if (after !== before) {
        windows.sync(after);
        ports.savedOutputs.save(after);
      }
      sendFrames();
      if (broadcast) publish();
    }

    function onMessage(message: ProjectorMessage): void {
      if (message.type !== 'REQUEST_INITIAL') return;
      // An output that asks has nothing left to keep: it takes part in the frames again.
      if (get().adopted.includes(message.outputId)) update((s) => ({ ...s, adopted: s.adopted.filter((id) => id !== message.outputId) }));
      sendFrames();
    }

    async function adoptOpenOutputs(): Promise<void> {
      const saved = ports.savedOutputs.load();
      const labels = await ports.openWindowLabels().catch((error: unknown) => {
        console.error('Erro ao listar as janelas abertas:', error);
        return [] as string[];
      });
      const alive = Object.values(saved).filter((record) => labels.includes(projectorWindowLabel(record.id)));
      if (alive.length === 0) return ports.savedOutputs.save({});
      for (const record of alive) windows.adopt(record);
      update((s) => ({
        ...s,
        outputs: Object.fromEntries(alive.map((record) => [record.id, record])),
        adopted: alive.map((record) => record.id),
      }));
      ports.savedOutputs.save(get().outputs);
    }

    async function listMonitors(): Promise<MonitorListing> {
      const listing = await ports.listMonitors();
      update((s) => ({ ...s, monitors: listing }));
      return listing;
    }

    async function monitorsChanged(): Promise<void> {
      try {
        const listing = await listMonitors();
        const gone = outputsWithoutMonitor(get(), listing.records);
        if (gone.length > 0) change((s) => withoutOutputs(s, gone));
      } catch (error) {
        console.error('Erro ao atualizar a lista de monitores:', error);
      }
    }

    const toggle = (which: OutputSwitch) => change((s) => ({ ...s, output: toggledOutput(s.output, which) }));
    // A control that changes nothing (choosing another item with the video already reset) sends
    // no frame: every frame costs each output a redraw.
    const video = (operation: (v: LiveVideoState) => LiveVideoState, seekTo?: number) => {
      const next = operation(get().bgVideo);
      if (seekTo !== undefined || !sameVideoState(next, get().bgVideo)) {
        change((s) => withVideoControl(s, next, ports.clock(), seekTo), { broadcast: false });
      }
    };

    return {
      start() {
        const stops = [
          ports.channel.subscribe(onMessage),
          ports.layouts.subscribe(() => {
            sendFrames();
            publish();
          }),
          ports.onMonitorsChanged(() => void monitorsChanged()),
        ];
        void adoptOpenOutputs();
        return () => stops.forEach((stop) => stop());
      },
      setProjection(displayItem, index, effectiveTheme) {
        change((s) => ({ ...withProjectedTheme(s, effectiveTheme, ports.clock()), item: displayItem, slideIndex: index, adopted: [] }));
      },
      toggleClearText: () => toggle('clearText'),
      toggleClearBg: () => toggle('clearBg'),
      toggleLive: () => toggle('isLive'),
      restore: () => change((s) => ({ ...s, output: restoredOutput() })),
      setVideoPlaying: (playing) => video((v) => ({ ...v, playing })),
      setVideoVolume: (volume) => video((v) => withVolume(v, volume)),
      setVideoMuted: (muted) => video((v) => ({ ...v, muted })),
      seekVideo(seconds) {
        if (seekTimer) clearTimeout(seekTimer);
        video((v) => withSeek(v, seconds), seconds);
        ports.channel.post({ type: 'BG_VIDEO_SEEK', time: seconds });
        seekTimer = setTimeout(() => {
          seekTimer = null;
          video((v) => withSeek(v, null));
        }, SEEK_HOLD_MS);
      },
      resetVideo: () => video(() => defaultVideoState()),
      listMonitors,
      activate: (record, kind) => change((s) => withOutput(s, record, kind)),
      deactivate: (id) => change((s) => withoutOutputs(s, [id])),
      deactivateAll: () => change((s) => withoutOutputs(s, Object.keys(s.outputs))),
      setSpan: (span) => change((s) => ({ ...s, span })),
      broadcastStarted(port) {
        update((s) => ({ ...s, broadcastPort: port }));
        publish();
      },
      showOutputsDialog(open) {
        if (get().outputsDialogOpen !== open) update((s) => ({ ...s, outputsDialogOpen: open }));
      },
      toggleOutputsDialog() {
        update((s) => ({ ...s, outputsDialogOpen: !s.outputsDialogOpen }));
      },
    };
  },
};
