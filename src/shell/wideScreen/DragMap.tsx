// One drag map of the wide-screen dialog: an area (the canvas, or the desktop) drawn to fit
// 540 × 220 px, fixed outlines, and rectangles the operator drags. Unless Alt is held, each axis
// snaps to the area's edges and to the edges of every other rectangle and outline, a magenta
// guide showing where. The position shown while dragging is not saved; the release is.
import { useRef, useState, type CSSProperties, type PointerEvent as ReactPointerEvent, type ReactNode } from 'react';
import type { Rect } from '../../model/screenSetup';
import { SNAP_SCREEN_PX, axisCandidates, snapAxis } from './snapping';

const MAX_WIDTH_PX = 540;
const MAX_HEIGHT_PX = 220;
const GUIDE_COLOUR = '#ff3ea5';

export interface MapItem {
  id: string;
  rect: Rect;
  colour: string;
  label: string;
  /** Extra style of the filled box (the blend shading). */
  style?: CSSProperties;
}

export interface MapOutline {
  rect: Rect;
  label: string;
}

export interface DragMapProps {
  title: string;
  area: Rect;
  items: MapItem[];
  outlines?: MapOutline[];
  /** Drawn over the items, in area units (the canvas map's shared strips). */
  marks?: Array<{ rect: Rect; label: string }>;
  onRelease: (id: string, position: { x: number; y: number }) => void;
}

interface Drag {
  id: string;
  pointerX: number;
  pointerY: number;
  start: Rect;
  x: number;
  y: number;
  guides: { x: number | null; y: number | null };
}

export function DragMap({ title, area, items, outlines = [], marks = [], onRelease }: DragMapProps) {
  const [drag, setDrag] = useState<Drag | null>(null);
  const dragRef = useRef<Drag | null>(null);
  const scale = Math.min(MAX_WIDTH_PX / Math.max(1, area.w), MAX_HEIGHT_PX / Math.max(1, area.h));
  const place = (rect: Rect): CSSProperties => ({
    left: (rect.x - area.x) * scale,
    top: (rect.y - area.y) * scale,
    width: rect.w * scale,
    height: rect.h * scale,
  });

  const set = (next: Drag | null) => {
    dragRef.current = next;
    setDrag(next);
  };

  const begin = (item: MapItem) => (event: ReactPointerEvent) => {
    event.preventDefault();
    (event.target as Element).setPointerCapture?.(event.pointerId);
    set({ id: item.id, pointerX: event.clientX, pointerY: event.clientY, start: item.rect, x: item.rect.x, y: item.rect.y, guides: { x: null, y: null } });
  };

  const move = (event: ReactPointerEvent) => {
    const current = dragRef.current;
    if (!current) return;
    const x = current.start.x + (event.clientX - current.pointerX) / scale;
    const y = current.start.y + (event.clientY - current.pointerY) / scale;
    if (event.altKey) return set({ ...current, x: Math.round(x), y: Math.round(y), guides: { x: null, y: null } });
    const others = [...items.filter((item) => item.id !== current.id).map((item) => item.rect), ...outlines.map((outline) => outline.rect)];
    const tolerance = SNAP_SCREEN_PX / scale;
    const sx = snapAxis(x, current.start.w, axisCandidates(area.x, area.w, others.map((r) => ({ start: r.x, size: r.w }))), tolerance);
    const sy = snapAxis(y, current.start.h, axisCandidates(area.y, area.h, others.map((r) => ({ start: r.y, size: r.h }))), tolerance);
    set({ ...current, x: Math.round(sx.position), y: Math.round(sy.position), guides: { x: sx.guide, y: sy.guide } });
  };

  const end = () => {
    const current = dragRef.current;
    if (!current) return;
    set(null);
    if (current.x !== current.start.x || current.y !== current.start.y) onRelease(current.id, { x: current.x, y: current.y });
  };

  return (
    <figure className="flex flex-col gap-1.5">
      <figcaption className="text-xs font-semibold text-white/60">{title}</figcaption>
      <div
        className="relative overflow-hidden rounded-md border border-line bg-black/60 select-none"
        style={{ width: area.w * scale, height: area.h * scale }}
        onPointerMove={move}
        onPointerUp={end}
        onPointerCancel={end}
        data-testid={`mapa-${title}`}
      >
        {outlines.map((outline, index) => (
          <Box key={`o${index}`} style={place(outline.rect)} className="border border-dashed border-white/40">
            <span className="absolute top-0.5 left-1 text-[10px] text-white/60">{outline.label}</span>
          </Box>
        ))}
        {items.map((item) => {
          const rect = drag?.id === item.id ? { ...item.rect, x: drag.x, y: drag.y } : item.rect;
          return (
            <div
              key={item.id}
              role="button"
              aria-label={item.label}
              onPointerDown={begin(item)}
              className="absolute cursor-move border-2"
              style={{ ...place(rect), borderColor: item.colour }}
              data-slice-id={item.id}
            >
              <div className="absolute inset-0" style={{ backgroundColor: `${item.colour}55`, ...item.style }} />
              <span className="absolute top-0.5 left-1 text-[10px] font-bold text-white">{item.label}</span>
            </div>
          );
        })}
        {marks.map((mark, index) => (
          <Box
            key={`m${index}`}
            style={{ ...place(mark.rect), backgroundImage: 'repeating-linear-gradient(45deg, rgba(255,255,255,0.35) 0 3px, transparent 3px 7px)' }}
            className="pointer-events-none flex items-center justify-center"
          >
            <span className="rounded bg-black/70 px-1 text-[10px] text-white">{mark.label}</span>
          </Box>
        ))}
        {drag?.guides.x !== null && drag?.guides.x !== undefined && (
          <div className="pointer-events-none absolute inset-y-0 w-px" style={{ left: (drag.guides.x - area.x) * scale, backgroundColor: GUIDE_COLOUR }} data-testid="guia-x" />
        )}
        {drag?.guides.y !== null && drag?.guides.y !== undefined && (
          <div className="pointer-events-none absolute inset-x-0 h-px" style={{ top: (drag.guides.y - area.y) * scale, backgroundColor: GUIDE_COLOUR }} data-testid="guia-y" />
        )}
      </div>
    </figure>
  );
}

function Box({ style, className, children }: { style: CSSProperties; className: string; children?: ReactNode }) {
  return (
    <div className={`absolute ${className}`} style={style}>
      {children}
    </div>
  );
}
