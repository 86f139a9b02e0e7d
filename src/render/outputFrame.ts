// The frame one output window draws: built by the control window from the projection (item,
// slide, effective theme), the output switches and the background video state, for that
// output's kind. Every field name is part of the projector channel's message, so an output
// window of another build still reads it. Pure.
import type { BackgroundVideoState, Layout, OutputKind } from '../model/layoutTypes';
import type { SlideItem } from '../model/slideItem';
import { cleanText, slideText, type SlideValue } from '../model/slideValue';
import { normaliseTheme, type Theme } from '../model/theme';
import { isRecord } from '../lib/isRecord';
import type { OutputState } from './outputState';
import { passageReference } from './passageReference';
import { restoreClock, type BgVideoClock } from './videoClock';

export interface OutputFrame {
  theme: Theme;
  content: SlideValue;
  nextContent: SlideValue;
  reference: string;
  isLive: boolean;
  type: OutputKind;
  songTitle?: string;
  songArtist?: string;
  songTone?: string;
  layout: Layout;
  slideIndex: number;
  totalSlides: number;
  bgVideoState: BackgroundVideoState;
  /** Where the background video on the air stands; null when none is on the air. */
  bgVideoClock: BgVideoClock | null;
}

/** The projected display item: its `slides` are the display slides the outputs step through. */
export interface ProjectedItem extends SlideItem {
  tone?: string;
}

export interface Projection {
  /** null when nothing is projected (or the projected id is found nowhere). */
  item: ProjectedItem | null;
  slideIndex: number;
  theme: Theme;
}

export interface FrameInput extends Projection {
  output: OutputState;
  bgVideo: BackgroundVideoState;
  bgVideoClock: BgVideoClock | null;
}

const isSong = (item: ProjectedItem): boolean => item.type === undefined || item.type === 'lyrics';

/** The theme with its background blacked out: plain black, no animated background, no picture. */
export function withoutBackground(theme: Theme): Theme {
  const { shaderId: _shader, backgroundImage: _image, ...rest } = theme;
  return { ...rest, backgroundColor: '#000000' };
}

export interface KindSource {
  forcedType?: OutputKind | null;
  label?: string;
}

/** An output's kind: the kind chosen for it, else "stage" when its label says so, else "main". */
export function outputKind({ forcedType, label }: KindSource): OutputKind {
  if (forcedType) return forcedType;
  return (label ?? '').toLowerCase().includes('stage') ? 'stage' : 'main';
}

export function buildOutputFrame(input: FrameInput, type: OutputKind, layout: Layout): OutputFrame {
  const { item, slideIndex, theme, output, bgVideo, bgVideoClock } = input;
  const slides = Array.isArray(item?.slides) ? item.slides : [];
  const slide: SlideValue = slides[slideIndex] ?? '';
  const next: SlideValue = slides[slideIndex + 1] ?? '';
  const isBible = item?.type === 'bible';
  const frame: OutputFrame = {
    theme: output.clearBg ? withoutBackground(theme) : theme,
    content: output.clearText ? '' : slide,
    nextContent: next,
    reference: !output.clearText && isBible ? passageReference(cleanText(item?.title), slideText(slide)) : '',
    isLive: output.isLive,
    type,
    layout,
    slideIndex: item ? slideIndex : 0,
    totalSlides: slides.length,
    bgVideoState: bgVideo,
    bgVideoClock,
  };
  if (item && isSong(item)) {
    frame.songTitle = cleanText(item.title);
    frame.songArtist = cleanText(item.artist);
    if (typeof item.tone === 'string') frame.songTone = item.tone;
  }
  return frame;
}

const OUTPUT_KIND_SET: ReadonlySet<string> = new Set(['main', 'stage', 'lobby', 'background', 'obs']);
const isSlideValue = (value: unknown): value is SlideValue => typeof value === 'string' || isRecord(value);

/**
 * A frame received from another window, repaired field by field: the theme through
 * normaliseTheme, a missing slide as empty text, a missing layout as the one `layoutFor` gives
 * its kind. Null when it is not a frame at all (no record, or a layout without layers), so the
 * output keeps what it shows.
 */
export function restoreFrame(value: unknown, layoutFor: (kind: OutputKind) => Layout): OutputFrame | null {
  if (!isRecord(value)) return null;
  if (value.layout !== undefined && !(isRecord(value.layout) && Array.isArray(value.layout.layers))) return null;
  const text = (field: unknown) => (typeof field === 'string' ? field : undefined);
  const count = (field: unknown) => (typeof field === 'number' && Number.isFinite(field) ? field : 0);
  const type = typeof value.type === 'string' && OUTPUT_KIND_SET.has(value.type) ? (value.type as OutputKind) : 'main';
  const frame: OutputFrame = {
    theme: normaliseTheme(value.theme),
    content: isSlideValue(value.content) ? value.content : '',
    nextContent: isSlideValue(value.nextContent) ? value.nextContent : '',
    reference: text(value.reference) ?? '',
    isLive: value.isLive !== false,
    type,
    layout: value.layout === undefined ? layoutFor(type) : (value.layout as unknown as Layout),
    slideIndex: count(value.slideIndex),
    totalSlides: count(value.totalSlides),
    bgVideoState: isRecord(value.bgVideoState) ? (value.bgVideoState as BackgroundVideoState) : {},
    bgVideoClock: restoreClock(value.bgVideoClock),
  };
  for (const field of ['songTitle', 'songArtist', 'songTone'] as const) {
    const found = text(value[field]);
    if (found !== undefined) frame[field] = found;
  }
  return frame;
}
