// The three output switches (live, clear text, clear background) and the live controls of a
// theme's background video, with the texts the control window derives from them. The switches
// act on every output at once and survive changes of item, slide and schedule; the video state
// is reset whenever the operator selects another item. Pure values and functions.
import type { BackgroundVideoState } from '../model/layoutTypes';

export interface OutputState {
  /** False is "Tudo": every projector window is black. */
  isLive: boolean;
  clearText: boolean;
  clearBg: boolean;
}

export const INITIAL_OUTPUT_STATE: Readonly<OutputState> = Object.freeze({ isLive: true, clearText: false, clearBg: false });

export type OutputSwitch = 'clearText' | 'clearBg' | 'isLive';

export const toggledOutput = (state: OutputState, which: OutputSwitch): OutputState => ({ ...state, [which]: !state[which] });

export const restoredOutput = (): OutputState => ({ ...INITIAL_OUTPUT_STATE });

/** Whether "Restaurar" has anything to undo. */
export const isAnythingCleared = (state: OutputState): boolean => !state.isLive || state.clearText || state.clearBg;

/** The background video state with every field present. */
export type LiveVideoState = Required<BackgroundVideoState>;

export const DEFAULT_BG_VIDEO: Readonly<LiveVideoState> = Object.freeze({ playing: true, volume: 0.5, muted: true, seekTo: null });

/** How long a chosen position stays in the state before it returns to null. */
export const SEEK_HOLD_MS = 100;

export const defaultVideoState = (): LiveVideoState => ({ ...DEFAULT_BG_VIDEO });

/** Whether two video states say the same thing (no new frame is needed between them). */
export const sameVideoState = (a: LiveVideoState, b: LiveVideoState): boolean =>
  a.playing === b.playing && a.volume === b.volume && a.muted === b.muted && a.seekTo === b.seekTo;

const clampVolume = (volume: number): number => (Number.isFinite(volume) ? Math.min(1, Math.max(0, volume)) : 0);

/** Moving the volume above 0 while muted also unmutes: the operator clearly wants sound. */
export function withVolume(state: LiveVideoState, volume: number): LiveVideoState {
  const next = clampVolume(volume);
  return { ...state, volume: next, muted: state.muted && next > 0 ? false : state.muted };
}

export const withSeek = (state: LiveVideoState, seconds: number | null): LiveVideoState => ({ ...state, seekTo: seconds });

/** The icon of the sound button: muted when muted or silent, low below half, full from half. */
export function volumeIcon(state: LiveVideoState): 'volume_off' | 'volume_down' | 'volume_up' {
  if (state.muted || state.volume === 0) return 'volume_off';
  return state.volume < 0.5 ? 'volume_down' : 'volume_up';
}

/** A position as two-digit minutes and seconds; "00:00" when unknown. */
export function clockText(seconds: number | null | undefined): string {
  if (typeof seconds !== 'number' || !Number.isFinite(seconds) || seconds < 0) return '00:00';
  const whole = Math.floor(seconds);
  return `${String(Math.floor(whole / 60)).padStart(2, '0')}:${String(whole % 60).padStart(2, '0')}`;
}

/** The last part of a video path, before any query; "video.mp4" when there is none. */
export function videoFileName(path: string | null | undefined): string {
  const name = (path ?? '').split('?')[0].split(/[\\/]/).pop() ?? '';
  return name === '' ? 'video.mp4' : name;
}

interface Row<T> {
  when: (state: OutputState) => boolean;
  then: T;
}

function firstMatch<T>(rows: ReadonlyArray<Row<T>>, state: OutputState): T {
  return rows.find((row) => row.when(state))!.then;
}

const always = () => true;

const STATUS_ROWS: ReadonlyArray<Row<string>> = [
  { when: (s) => !s.isLive, then: 'Nada está sendo projetado.' },
  { when: (s) => s.clearText && s.clearBg, then: 'Texto e fundo ocultos.' },
  { when: (s) => s.clearText, then: 'Texto oculto — só o fundo no ar.' },
  { when: (s) => s.clearBg, then: 'Fundo oculto — texto sobre preto.' },
  { when: always, then: 'Projetando normalmente.' },
];

/** The status line of the "Ao vivo" panel. */
export const outputStatusText = (state: OutputState): string => firstMatch(STATUS_ROWS, state);

export interface PreviewBadge {
  text: string;
  tooltip?: string;
  /** The preview is black with the words in red. */
  off?: boolean;
}

const BADGE_ROWS: ReadonlyArray<Row<PreviewBadge>> = [
  { when: (s) => !s.isLive, then: { text: 'Saída desligada', off: true } },
  { when: (s) => s.clearText && s.clearBg, then: { text: 'No ar · sem texto e fundo' } },
  { when: (s) => s.clearText, then: { text: 'No ar · sem texto' } },
  { when: (s) => s.clearBg, then: { text: 'No ar · sem fundo' } },
  { when: always, then: { text: 'No ar', tooltip: 'Este slide está na saída agora' } },
];

const OTHER_SLIDE_BADGE: PreviewBadge = { text: 'Prévia', tooltip: 'Você está vendo outro slide; a saída não mudou' };

/**
 * The badge of the control screen's preview while an output is open; `inSync` is whether the
 * preview shows the slide on the air.
 */
export function previewBadge(state: OutputState, inSync: boolean): PreviewBadge {
  return inSync ? firstMatch(BADGE_ROWS, state) : OTHER_SLIDE_BADGE;
}

/**
 * What the preview hides when it shows the slide on the air with an output open: the same
 * clearing as the outputs. A preview of another slide hides nothing.
 */
export function previewClearing(state: OutputState, inSync: boolean, projecting: boolean): { hideText: boolean; blackBackground: boolean } {
  const applies = inSync && projecting;
  return { hideText: applies && state.clearText, blackBackground: applies && state.clearBg };
}
