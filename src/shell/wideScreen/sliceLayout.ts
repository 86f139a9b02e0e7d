// Where slices come from and what they cover: tiling selected monitors side by side, adding one
// slice by hand, the desktop rectangle the span window must cover and the canvas strips two
// slices share. Pure; rectangles as in the set-up.
import { DEFAULT_GAMMA, newSliceId, type Rect, type ScreenSetup, type Slice } from '../../model/screenSetup';
import type { WideMonitor } from './monitors';

export const FALLBACK_MONITOR = { width: 1920, height: 1080 };

/**
 * The largest overlap that keeps every source moving forwards: half the narrowest monitor. A
 * wider one would start a slice left of its neighbour's start (2000 px on 1920-px monitors puts
 * the second source at x −80) or let three projectors share one strip.
 */
function maxOverlap(monitors: WideMonitor[]): number {
  if (monitors.length === 0) return 0;
  return Math.floor(Math.min(...monitors.map((monitor) => monitor.width)) / 2);
}

/** One slice per monitor, left to right, sharing `overlap` canvas pixels with each neighbour. */
export function tileSideBySide(
  monitors: WideMonitor[], overlap: number, current: ScreenSetup, now: number, random: () => number = Math.random,
): ScreenSetup {
  const sorted = [...monitors].sort((a, b) => a.x - b.x);
  const o = Math.min(Math.max(0, Math.round(overlap) || 0), maxOverlap(sorted));
  let x = 0;
  const slices = sorted.map((monitor, i): Slice => {
    const last = i === sorted.length - 1;
    const slice: Slice = {
      id: newSliceId(now + i, random),
      name: `Tela ${i + 1}`,
      monitorName: monitor.name,
      source: { x, y: 0, w: monitor.width, h: monitor.height },
      display: { x: monitor.x, y: monitor.y, w: monitor.width, h: monitor.height },
    };
    if (o > 0) slice.blend = { left: i === 0 ? 0 : o, right: last ? 0 : o, top: 0, bottom: 0, gamma: DEFAULT_GAMMA };
    x += last ? monitor.width : monitor.width - o;
    return slice;
  });
  const height = Math.max(0, ...sorted.map((monitor) => monitor.height));
  return { ...current, canvas: sorted.length ? { width: x, height } : current.canvas, slices };
}

const right = (rect: Rect) => rect.x + rect.w;

/** The next slice by hand: beside the last one on the canvas and on the desktop. */
export function newSlice(
  existing: Slice[], monitor: WideMonitor | null, canvas: ScreenSetup['canvas'], now: number, random: () => number = Math.random,
): Slice {
  const w = monitor?.width ?? FALLBACK_MONITOR.width;
  const h = monitor?.height ?? FALLBACK_MONITOR.height;
  const first = existing.length === 0;
  const sourceEdge = Math.max(0, ...existing.map((slice) => right(slice.source)));
  const slice: Slice = {
    id: newSliceId(now, random),
    name: `Tela ${existing.length + 1}`,
    source: { x: Math.min(sourceEdge, Math.max(0, canvas.width - w)), y: 0, w, h: Math.min(h, canvas.height) },
    display: first
      ? { x: monitor?.x ?? 0, y: monitor?.y ?? 0, w, h }
      : { x: Math.max(...existing.map((s) => right(s.display))), y: existing[0].display.y, w, h },
  };
  if (first && monitor) slice.monitorName = monitor.name;
  return slice;
}

/** The smallest rectangle holding every slice's display; null without slices. */
export function unionBounds(slices: Slice[]): Rect | null {
  if (slices.length === 0) return null;
  const x = Math.min(...slices.map((s) => s.display.x));
  const y = Math.min(...slices.map((s) => s.display.y));
  const x2 = Math.max(...slices.map((s) => s.display.x + s.display.w));
  const y2 = Math.max(...slices.map((s) => s.display.y + s.display.h));
  return { x, y, w: x2 - x, h: y2 - y };
}

export function sameRect(a: Rect | null, b: Rect | null): boolean {
  return a === b || (!!a && !!b && a.x === b.x && a.y === b.y && a.w === b.w && a.h === b.h);
}

export interface SourceOverlap {
  rect: Rect;
  /** The label the canvas map writes on the hatched strip. */
  label: string;
}

/** Every canvas strip two slices' sources share, each pair once. */
export function sourceOverlaps(slices: Slice[]): SourceOverlap[] {
  const found: SourceOverlap[] = [];
  slices.forEach((a, i) => {
    for (const b of slices.slice(i + 1)) {
      const x = Math.max(a.source.x, b.source.x);
      const y = Math.max(a.source.y, b.source.y);
      const w = Math.min(right(a.source), right(b.source)) - x;
      const h = Math.min(a.source.y + a.source.h, b.source.y + b.source.h) - y;
      if (w > 0 && h > 0) found.push({ rect: { x, y, w, h }, label: `↔ ${w}px` });
    }
  });
  return found;
}
