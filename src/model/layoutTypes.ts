// The layout model: what goes where on an output surface. Geometry is in percent of the surface;
// sizes, spacing, outlines and paddings are in layout pixels (1/1920 of the surface width, or
// 1/1080 of its height with the height basis), so one layout draws any size of surface.
// Plain data types and the fixed tables that describe them; no behaviour.
import type { SlideValue } from './slideValue';

export type OutputKind = 'main' | 'stage' | 'lobby' | 'background' | 'obs';

/** Output kinds with the label the selectors show, in the order they are offered. */
export const OUTPUT_KINDS: ReadonlyArray<{ key: OutputKind; label: string }> = [
  { key: 'main', label: 'Auditório' },
  { key: 'stage', label: 'Palco' },
  { key: 'lobby', label: 'Transmissão' },
  { key: 'background', label: 'Apenas Fundo' },
  { key: 'obs', label: 'Live (OBS)' },
];

export type BlendMode = 'normal' | 'multiply' | 'screen' | 'overlay' | 'darken' | 'soft-light';

export interface LayoutBackground {
  source: 'theme' | 'color' | 'none' | string;
  color?: string;
}

export interface LayoutOverlay {
  color: string;
  opacity: number;
  blendMode?: BlendMode | string;
}

/** Text style of text and clock layers; every field may be absent. */
export interface LayerStyle {
  fontFamily?: string;
  /** A weight name ("Thin" to "Black") or a number. */
  fontWeight?: string | number;
  fontSize?: number;
  color?: string;
  textAlign?: 'left' | 'center' | 'right' | string;
  lineHeight?: number;
  letterSpacing?: number;
  textShadow?: boolean;
  strokeColor?: string;
  strokeWidth?: number;
}

export type LayerType = 'slide' | 'text' | 'clock' | 'shape' | 'image';

interface LayerBase {
  id: string;
  name: string;
  x: number;
  y: number;
  width: number;
  height: number;
  zIndex: number;
  opacity?: number;
  rotation?: number;
  visible?: boolean;
  locked?: boolean;
  /** A token name: the layer is drawn only when that token has a non-blank value. */
  showIf?: string;
}

export interface SlideLayer extends LayerBase {
  type: 'slide';
  showReference?: boolean;
}

/** What text and clock layers share: a clipping text box drawn in a text style. */
interface TextBoxFields {
  inheritTheme?: boolean;
  style?: LayerStyle;
  autoFit?: boolean;
  uppercase?: boolean;
  verticalAlign?: 'top' | 'center' | 'bottom' | string;
  boxBackground?: string;
  boxPadding?: number;
}

export interface TextLayer extends LayerBase, TextBoxFields {
  type: 'text';
  text?: string;
}

/** Drawn exactly like a text layer whose text is the formatted time, date, or both. */
export interface ClockLayer extends LayerBase, TextBoxFields {
  type: 'clock';
  format?: 'time' | 'date' | 'both' | string;
}

export interface ShapeLayer extends LayerBase {
  type: 'shape';
  shape?: 'rect' | 'circle' | 'line' | string;
  fill?: string;
  borderColor?: string;
  borderWidth?: number;
}

export interface ImageLayer extends LayerBase {
  type: 'image';
  url?: string;
  objectFit?: 'contain' | 'cover' | 'fill' | string;
}

export type LayoutLayer = SlideLayer | TextLayer | ClockLayer | ShapeLayer | ImageLayer;

export interface Layout {
  id: string;
  name: string;
  isBuiltIn: boolean;
  background: LayoutBackground;
  overlay?: LayoutOverlay;
  layers: LayoutLayer[];
}

/** What one output shows now. Every field may be absent. */
export interface SlideData {
  content?: SlideValue | null;
  nextContent?: SlideValue | null;
  title?: string;
  artist?: string;
  tone?: string;
  reference?: string;
  slideIndex?: number;
  totalSlides?: number;
  isBible?: boolean;
}

/** The live background video's controls (the operator's "Ao vivo" panel). */
export interface BackgroundVideoState {
  playing?: boolean;
  volume?: number;
  muted?: boolean;
  seekTo?: number | null;
}

export type RenderMode = 'preview' | 'live' | 'thumb';
export type UnitBasis = 'width' | 'height';
