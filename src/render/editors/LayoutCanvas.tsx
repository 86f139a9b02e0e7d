// The layout editor's canvas: the working layout drawn by the one slide renderer ("preview"),
// with a frame over every visible layer and eight handles on the selected one. A drag asks the
// geometry rules for the new box at most once per animation frame; the renderer itself is
// memoised, so frames and guides move without redrawing the slide.
import { memo, useEffect, useRef, useState, type PointerEvent as ReactPointerEvent } from 'react';
import { SlideRenderer } from '../SlideRenderer';
import type { Theme } from '../../model/theme';
import type { Layout, LayoutLayer, SlideData } from '../../model/layoutTypes';
import {
  boxOf, HANDLES, movedBox, pixelsToPercent, resizedBox, type Box, type Guides, type Handle, type Size,
} from './editorGeometry';

export interface LayoutCanvasProps {
  layout: Layout;
  theme: Theme;
  data: SlideData;
  size: Size;
  selectedId: string | null;
  /** Built-ins: layers are selected, never moved. */
  readOnly: boolean;
  onSelect: (id: string | null) => void;
  onGestureStart: () => void;
  onBox: (id: string, box: Box) => void;
  onGestureEnd: () => void;
}

const GUIDE_COLOUR = '#ff3ea5';

const HANDLE_PLACE: Record<Handle, { left: string; top: string; cursor: string }> = {
  nw: { left: '0%', top: '0%', cursor: 'nwse-resize' },
  n: { left: '50%', top: '0%', cursor: 'ns-resize' },
  ne: { left: '100%', top: '0%', cursor: 'nesw-resize' },
  e: { left: '100%', top: '50%', cursor: 'ew-resize' },
  se: { left: '100%', top: '100%', cursor: 'nwse-resize' },
  s: { left: '50%', top: '100%', cursor: 'ns-resize' },
  sw: { left: '0%', top: '100%', cursor: 'nesw-resize' },
  w: { left: '0%', top: '50%', cursor: 'ew-resize' },
};

const Surface = memo(function Surface({ layout, theme, data }: { layout: Layout; theme: Theme; data: SlideData }) {
  return <SlideRenderer layout={layout} theme={theme} data={data} mode="preview" />;
});

interface Drag {
  id: string;
  handle: Handle | null;
  start: Box;
  from: { x: number; y: number };
  last: { x: number; y: number; alt: boolean };
  frame: number | null;
}

export function LayoutCanvas({
  layout, theme, data, size, selectedId, readOnly, onSelect, onGestureStart, onBox, onGestureEnd,
}: LayoutCanvasProps) {
  const drag = useRef<Drag | null>(null);
  const [guides, setGuides] = useState<Guides>({ x: null, y: null });
  const latest = useRef({ layout, size, onBox });
  latest.current = { layout, size, onBox };
  useEffect(() => () => {
    if (drag.current?.frame) cancelAnimationFrame(drag.current.frame);
  }, []);

  const apply = () => {
    const current = drag.current;
    if (!current) return;
    current.frame = null;
    const { layout: working, size: canvas, onBox: report } = latest.current;
    const delta = pixelsToPercent(current.last.x - current.from.x, current.last.y - current.from.y, canvas);
    const others = working.layers.filter((layer) => layer.id !== current.id);
    const input = { start: current.start, dx: delta.dx, dy: delta.dy, canvas, others, free: current.last.alt };
    const result = current.handle ? resizedBox({ ...input, handle: current.handle }) : movedBox(input);
    setGuides(result.guides);
    report(current.id, result.box);
  };

  const begin = (event: ReactPointerEvent, layer: LayoutLayer, handle: Handle | null) => {
    event.stopPropagation();
    if (event.button !== 0) return;
    onSelect(layer.id);
    if (readOnly || layer.locked) return;
    event.currentTarget.setPointerCapture?.(event.pointerId);
    const at = { x: event.clientX, y: event.clientY };
    drag.current = { id: layer.id, handle, start: boxOf(layer), from: at, last: { ...at, alt: event.altKey }, frame: null };
    onGestureStart();
  };
  const move = (event: ReactPointerEvent) => {
    const current = drag.current;
    if (!current) return;
    current.last = { x: event.clientX, y: event.clientY, alt: event.altKey };
    current.frame ??= requestAnimationFrame(apply);
  };
  const end = () => {
    const current = drag.current;
    if (!current) return;
    if (current.frame) {
      cancelAnimationFrame(current.frame);
      apply();
    }
    drag.current = null;
    setGuides({ x: null, y: null });
    onGestureEnd();
  };

  const visible = layout.layers.filter((layer) => layer.visible !== false);
  return (
    <div
      data-testid="layout-canvas"
      className="relative shrink-0 bg-black shadow-2xl"
      style={{ width: size.width, height: size.height }}
      onPointerDown={(event) => event.button === 0 && onSelect(null)}
      onPointerMove={move}
      onPointerUp={end}
      onPointerCancel={end}
    >
      <Surface layout={layout} theme={theme} data={data} />
      {visible.map((layer) => {
        const box = boxOf(layer);
        const selected = layer.id === selectedId;
        const movable = selected && !readOnly && !layer.locked;
        return (
          <div
            key={layer.id}
            data-frame-id={layer.id}
            aria-label={layer.name}
            className={`absolute ${selected ? 'outline outline-2 outline-accent' : 'outline-dashed outline-1 outline-white/25 hover:outline-white/60'}`}
            style={{
              left: `${box.x}%`, top: `${box.y}%`, width: `${box.width}%`, height: `${box.height}%`,
              transform: layer.rotation ? `rotate(${layer.rotation}deg)` : undefined,
              zIndex: selected ? 2 : 1, cursor: movable ? 'move' : 'pointer',
            }}
            onPointerDown={(event) => begin(event, layer, null)}
          >
            {movable && HANDLES.map((handle) => (
              <span
                key={handle}
                data-handle={handle}
                className="absolute h-2.5 w-2.5 -translate-x-1/2 -translate-y-1/2 border border-white bg-accent"
                style={HANDLE_PLACE[handle]}
                onPointerDown={(event) => begin(event, layer, handle)}
              />
            ))}
          </div>
        );
      })}
      {guides.x !== null && (
        <div data-guide="x" className="pointer-events-none absolute inset-y-0 z-10 w-px" style={{ left: `${guides.x}%`, background: GUIDE_COLOUR }} />
      )}
      {guides.y !== null && (
        <div data-guide="y" className="pointer-events-none absolute inset-x-0 z-10 h-px" style={{ top: `${guides.y}%`, background: GUIDE_COLOUR }} />
      )}
    </div>
  );
}
