// Geometry of the layout editor's canvas: its size, the pointer in percent of the surface, and
// moving and resizing a layer with snap. Everything is in percent of the surface and rounded to
// one decimal; rotation is ignored (a rotated layer snaps by its unrotated box on the canvas
// axes). Values that are not finite count as 0, so a damaged layer can still be dragged back.
import { parseAspectRatio } from '../aspectRatio';
import type { LayoutLayer } from '../../model/layoutTypes';

/** Room kept clear around the canvas in its centre area, in screen pixels. */
const CANVAS_MARGIN = 24;
/** How near (screen pixels) an edge must come to a target to snap onto it. */
export const SNAP_PIXELS = 8;
export const MIN_WIDTH = 1;
export const MIN_HEIGHT = 0.2;

export interface Box {
  x: number;
  y: number;
  width: number;
  height: number;
}

export interface Size {
  width: number;
  height: number;
}

/** Guides to draw while the pointer is down: a vertical line at `x`, a horizontal one at `y`. */
export interface Guides {
  x: number | null;
  y: number | null;
}

export interface SnapResult {
  box: Box;
  guides: Guides;
}

export type Handle = 'n' | 's' | 'e' | 'w' | 'ne' | 'nw' | 'se' | 'sw';

export const HANDLES: readonly Handle[] = ['nw', 'n', 'ne', 'e', 'se', 's', 'sw', 'w'];

const finite = (value: unknown) => (typeof value === 'number' && Number.isFinite(value) ? value : 0);
export const roundTenth = (value: number) => Math.round(finite(value) * 10) / 10;

export function boxOf(layer: Box): Box {
  return { x: finite(layer.x), y: finite(layer.y), width: finite(layer.width), height: finite(layer.height) };
}

/** The largest box of the theme's aspect ratio inside the centre area less its margins. */
export function canvasSize(area: Size, aspectRatio: unknown): Size {
  const ratio = parseAspectRatio(aspectRatio);
  const room = { width: Math.max(0, finite(area.width) - 2 * CANVAS_MARGIN), height: Math.max(0, finite(area.height) - 2 * CANVAS_MARGIN) };
  const scale = Math.min(room.width / ratio.width, room.height / ratio.height);
  return { width: Math.floor(ratio.width * scale), height: Math.floor(ratio.height * scale) };
}

/** A pointer distance in screen pixels as percent of the canvas. */
export function pixelsToPercent(dx: number, dy: number, canvas: Size): { dx: number; dy: number } {
  return {
    dx: canvas.width > 0 ? (finite(dx) / canvas.width) * 100 : 0,
    dy: canvas.height > 0 ? (finite(dy) / canvas.height) * 100 : 0,
  };
}

/** Snap targets along one axis: the surface's edges and centre, then the other visible layers'. */
function targets(others: readonly LayoutLayer[], axis: 'x' | 'y'): number[] {
  const found = [0, 50, 100];
  for (const layer of others) {
    if (layer.visible === false) continue;
    const box = boxOf(layer);
    const start = axis === 'x' ? box.x : box.y;
    const size = axis === 'x' ? box.width : box.height;
    found.push(start, start + size / 2, start + size);
  }
  return found;
}

/**
 * The shift that puts one of `edges` onto the nearest target within `reach`, or null. Ties keep
 * the first found: edges in the order given (start, centre, end), targets in the order 0, 50,
 * 100, then the other layers in list order.
 */
function nearestSnap(edges: readonly number[], found: readonly number[], reach: number): { shift: number; at: number } | null {
  let best: { shift: number; at: number } | null = null;
  for (const edge of edges) {
    for (const target of found) {
      const shift = target - edge;
      if (Math.abs(shift) <= reach && (best === null || Math.abs(shift) < Math.abs(best.shift))) best = { shift, at: target };
    }
  }
  return best;
}

export interface DragInput {
  /** The layer's box when the pointer went down. */
  start: Box;
  /** Pointer travel since then, in percent of the surface. */
  dx: number;
  dy: number;
  canvas: Size;
  /** The layout's other layers (targets). */
  others: readonly LayoutLayer[];
  /** Alt held: no snap. */
  free: boolean;
}

function reachOf(canvas: Size): { x: number; y: number } {
  return {
    x: canvas.width > 0 ? (SNAP_PIXELS / canvas.width) * 100 : 0,
    y: canvas.height > 0 ? (SNAP_PIXELS / canvas.height) * 100 : 0,
  };
}

/** Moving a frame: the layer's start, centre and end are tested against the targets. */
export function movedBox({ start, dx, dy, canvas, others, free }: DragInput): SnapResult {
  const from = boxOf(start);
  let x = from.x + finite(dx);
  let y = from.y + finite(dy);
  const guides: Guides = { x: null, y: null };
  if (!free) {
    const reach = reachOf(canvas);
    const snapX = nearestSnap([x, x + from.width / 2, x + from.width], targets(others, 'x'), reach.x);
    const snapY = nearestSnap([y, y + from.height / 2, y + from.height], targets(others, 'y'), reach.y);
    if (snapX) [x, guides.x] = [x + snapX.shift, snapX.at];
    if (snapY) [y, guides.y] = [y + snapY.shift, snapY.at];
  }
  return { box: { ...from, x: roundTenth(x), y: roundTenth(y) }, guides };
}

/** One axis of a resize: `start`/`size` before, `moveStart`/`moveEnd` say which edge follows. */
function resizedAxis(
  start: number, size: number, delta: number, edge: 'start' | 'end' | null, minimum: number,
  found: readonly number[] | null, reach: number,
): { start: number; size: number; guide: number | null } {
  if (edge === null) return { start, size, guide: null };
  const end = start + size;
  let moving = (edge === 'start' ? start : end) + delta;
  let guide: number | null = null;
  const snap = found ? nearestSnap([moving], found, reach) : null;
  if (snap) [moving, guide] = [snap.at, snap.at];
  if (edge === 'start') {
    const newStart = Math.min(moving, end - minimum);
    return { start: roundTenth(newStart), size: roundTenth(end - roundTenth(newStart)), guide };
  }
  return { start, size: roundTenth(Math.max(minimum, moving - start)), guide };
}

/** Dragging a handle: only the dragged edges move and snap; the opposite edges stay. */
export function resizedBox(input: DragInput & { handle: Handle }): SnapResult {
  const from = boxOf(input.start);
  const reach = reachOf(input.canvas);
  const h = input.handle;
  const horizontal = h.includes('w') ? 'start' : h.includes('e') ? 'end' : null;
  const vertical = h.includes('n') ? 'start' : h.includes('s') ? 'end' : null;
  const xs = resizedAxis(from.x, from.width, finite(input.dx), horizontal, MIN_WIDTH, input.free ? null : targets(input.others, 'x'), reach.x);
  const ys = resizedAxis(from.y, from.height, finite(input.dy), vertical, MIN_HEIGHT, input.free ? null : targets(input.others, 'y'), reach.y);
  return { box: { x: xs.start, y: ys.start, width: xs.size, height: ys.size }, guides: { x: xs.guide, y: ys.guide } };
}
