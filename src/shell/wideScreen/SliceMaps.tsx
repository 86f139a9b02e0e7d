// The dialog's two maps: the virtual canvas with every slice's source (shaded by its blend, the
// shared strips hatched and labelled), and the desktop with the monitors and every slice's
// display. Dragging a rectangle moves the source or the display.
import type { Rect, ScreenSetup, Slice } from '../../model/screenSetup';
import { DragMap } from './DragMap';
import { blendMask } from './edgeBlend';
import type { WideMonitor } from './monitors';
import { sliceColour } from './sliceColours';
import { sourceOverlaps, unionBounds } from './sliceLayout';

const monitorRect = (m: WideMonitor): Rect => ({ x: m.x, y: m.y, w: m.width, h: m.height });

/** The box around every monitor and the slices' union; 1920 × 1080 at the origin with nothing. */
export function desktopArea(monitors: WideMonitor[], slices: Slice[]): Rect {
  const rects = [...monitors.map(monitorRect), ...(slices.length ? [unionBounds(slices)!] : [])];
  if (rects.length === 0) return { x: 0, y: 0, w: 1920, h: 1080 };
  const x = Math.min(...rects.map((r) => r.x));
  const y = Math.min(...rects.map((r) => r.y));
  return { x, y, w: Math.max(...rects.map((r) => r.x + r.w)) - x, h: Math.max(...rects.map((r) => r.y + r.h)) - y };
}

export interface SliceMapsProps {
  setup: ScreenSetup;
  monitors: WideMonitor[];
  onMove: (id: string, part: 'source' | 'display', position: { x: number; y: number }) => void;
}

export function SliceMaps({ setup, monitors, onMove }: SliceMapsProps) {
  const canvasArea = { x: 0, y: 0, w: setup.canvas.width, h: setup.canvas.height };
  const canvasScale = Math.min(540 / Math.max(1, canvasArea.w), 220 / Math.max(1, canvasArea.h));
  return (
    <div className="flex flex-wrap gap-4">
      <DragMap
        title="Canvas virtual · arraste os recortes (as bordas grudam; segure Alt para soltar livre)"
        area={canvasArea}
        items={setup.slices.map((slice, index) => ({
          id: slice.id,
          rect: slice.source,
          colour: sliceColour(index),
          label: slice.name,
          style: blendMask(slice.blend, canvasScale, canvasScale) ?? undefined,
        }))}
        marks={sourceOverlaps(setup.slices).map((overlap) => ({ rect: overlap.rect, label: overlap.label }))}
        onRelease={(id, position) => onMove(id, 'source', position)}
      />
      <DragMap
        title="Área de trabalho do Windows · onde cada recorte aparece"
        area={desktopArea(monitors, setup.slices)}
        outlines={monitors.map((m) => ({ rect: monitorRect(m), label: m.name }))}
        items={setup.slices.map((slice, index) => ({ id: slice.id, rect: slice.display, colour: sliceColour(index), label: slice.name }))}
        onRelease={(id, position) => onMove(id, 'display', position)}
      />
    </div>
  );
}
