// The wide-screen set-up: one virtual canvas cut into slices, each shown at a rectangle of the
// desktop. Canvas sizes and bands are canvas pixels; display rectangles and corner offsets are
// physical desktop pixels (which may be negative left of or above the primary monitor).
//
// The set-up comes from local storage, a file the operator may copy between computers and the
// dialog's fields, so every read goes through restoreScreenSetup: whatever it is given, the
// result is drawable (finite whole numbers, sizes the span page can divide by, unique ids).
import { isRecord } from '../lib/isRecord';
import { timeId } from '../lib/timeId';
import type { OutputKind } from './layoutTypes';

export type SpanOutputKind = Exclude<OutputKind, 'obs'>;
export const SPAN_OUTPUT_KINDS: readonly SpanOutputKind[] = ['main', 'stage', 'lobby', 'background'];

export interface Rect {
  x: number;
  y: number;
  w: number;
  h: number;
}

export interface Point {
  x: number;
  y: number;
}

export interface EdgeBlend {
  left: number;
  right: number;
  top: number;
  bottom: number;
  gamma: number;
}

/** Corner-pin offsets: top-left, top-right, bottom-right, bottom-left. */
export type Corners = [Point, Point, Point, Point];

export interface Slice {
  id: string;
  name: string;
  monitorName?: string;
  source: Rect;
  display: Rect;
  blend?: EdgeBlend;
  corners?: Corners;
}

export interface ScreenSetup {
  canvas: { width: number; height: number };
  outputType: SpanOutputKind;
  slices: Slice[];
}

export const DEFAULT_GAMMA = 2.2;

export function defaultScreenSetup(): ScreenSetup {
  return { canvas: { width: 3840, height: 1080 }, outputType: 'main', slices: [] };
}

export function newSliceId(now: number, random: () => number = Math.random): string {
  return timeId('slice', now, random);
}

/** A finite number rounded to a whole one, at least `min`; anything else gives `fallback`. */
function whole(value: unknown, fallback: number, min = -Infinity): number {
  return typeof value === 'number' && Number.isFinite(value) ? Math.max(min, Math.round(value)) : fallback;
}

function restoreRect(value: unknown, minSize: number): Rect {
  const rect = isRecord(value) ? value : {};
  return {
    x: whole(rect.x, 0),
    y: whole(rect.y, 0),
    w: whole(rect.w, minSize, minSize),
    h: whole(rect.h, minSize, minSize),
  };
}

function restoreBlend(value: unknown): EdgeBlend | undefined {
  if (!isRecord(value)) return undefined;
  const gamma = typeof value.gamma === 'number' && Number.isFinite(value.gamma) ? value.gamma : DEFAULT_GAMMA;
  return {
    left: whole(value.left, 0, 0),
    right: whole(value.right, 0, 0),
    top: whole(value.top, 0, 0),
    bottom: whole(value.bottom, 0, 0),
    gamma,
  };
}

function restoreCorners(value: unknown): Corners | undefined {
  if (!Array.isArray(value) || value.length !== 4 || !value.every(isRecord)) return undefined;
  return value.map((corner) => ({ x: whole(corner.x, 0), y: whole(corner.y, 0) })) as Corners;
}

interface IdSource {
  now: number;
  random: () => number;
}

function restoreSlice(value: Record<string, unknown>, index: number, taken: Set<string>, ids: IdSource): Slice {
  let id = typeof value.id === 'string' ? value.id : '';
  // A fixed clock and random source (tests, a frozen page) must still end: each try moves on.
  for (let attempt = 0; id === '' || taken.has(id); attempt++) id = newSliceId(ids.now + attempt, ids.random);
  taken.add(id);
  const slice: Slice = {
    id,
    name: typeof value.name === 'string' ? value.name : `Tela ${index + 1}`,
    source: restoreRect(value.source, 0),
    display: restoreRect(value.display, 1),
  };
  if (typeof value.monitorName === 'string') slice.monitorName = value.monitorName;
  const blend = restoreBlend(value.blend);
  if (blend) slice.blend = blend;
  const corners = restoreCorners(value.corners);
  if (corners) slice.corners = corners;
  return slice;
}

/**
 * A drawable set-up from anything: the given object's top-level keys over the default, each
 * field repaired on its own. Not an object gives the default.
 */
export function restoreScreenSetup(value: unknown, ids: IdSource = { now: Date.now(), random: Math.random }): ScreenSetup {
  const fallback = defaultScreenSetup();
  if (!isRecord(value)) return fallback;
  const canvas = isRecord(value.canvas) ? value.canvas : {};
  const taken = new Set<string>();
  const slices = Array.isArray(value.slices) ? value.slices.filter(isRecord) : [];
  return {
    canvas: {
      width: whole(canvas.width, fallback.canvas.width, 1),
      height: whole(canvas.height, fallback.canvas.height, 1),
    },
    outputType: SPAN_OUTPUT_KINDS.includes(value.outputType as SpanOutputKind) ? (value.outputType as SpanOutputKind) : 'main',
    slices: slices.map((slice, index) => restoreSlice(slice, index, taken, ids)),
  };
}

/** True when some corner is moved: only then is the slice warped. */
export function hasCornerOffsets(corners: Corners | undefined): corners is Corners {
  return !!corners && corners.some((corner) => corner.x !== 0 || corner.y !== 0);
}

export function hasBlendBand(blend: EdgeBlend | undefined): blend is EdgeBlend {
  return !!blend && (blend.left > 0 || blend.right > 0 || blend.top > 0 || blend.bottom > 0);
}
