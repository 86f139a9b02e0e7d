// Monitors as the outputs panel lists them (ScreenRecord), the identity of an output window, and
// the monitor an output opens on. Ids go into window labels and page addresses, so they are
// reduced to a safe alphabet, made unique (two identical projectors report the same name) and
// never "span", the wide screen's key in the frames. Pure.
import type { OutputKind } from '../../model/layoutTypes';

export interface ScreenRecord {
  id: string;
  label: string;
  /** Physical pixels. */
  width: number;
  height: number;
  left: number;
  top: number;
  isPrimary: boolean;
  forcedType?: OutputKind;
}

/** One monitor as a source reports it (the host's list, or the browser's screen details). */
export interface MonitorSource {
  /** The host's monitor name, or the browser's screen id. */
  name?: string | null;
  label?: string | null;
  left: number;
  top: number;
  width: number;
  height: number;
  isPrimary?: boolean;
}

export const SPAN_OUTPUT_ID = 'span';
export const PROJECTOR_TITLE = 'HinovaPro Projetor';
export const DEFAULT_SCREEN_ID = 'default-screen';

/** Every character but ASCII letters, digits, "_", "-" and ":" becomes "_". */
export const safeOutputId = (text: string): string => text.replace(/[^A-Za-z0-9_\-:]/g, '_');

export const projectorWindowLabel = (id: string): string => `projector_${safeOutputId(id)}`;

/** The page of an output window; the id is encoded, whatever alphabet it came in. */
export const projectorPage = (id: string, base = '/'): string => `${base}?projector=true&outputId=${encodeURIComponent(id)}`;

export const popupWindowName = (id: string): string => `HinovaProProjector_${id}`;

/** Later duplicates get "-2", "-3"...; "span" is taken by the wide screen. */
function uniqueIds(ids: string[]): string[] {
  const seen = new Map<string, number>();
  return ids.map((raw) => {
    const base = raw === SPAN_OUTPUT_ID ? `monitor-${raw}` : raw;
    const count = (seen.get(base) ?? 0) + 1;
    seen.set(base, count);
    return count === 1 ? base : `${base}-${count}`;
  });
}

/** The host's monitors in index order; `primaryIndex` from the host's primary monitor. */
export function recordsFromHost(monitors: MonitorSource[], primaryIndex: number | null): ScreenRecord[] {
  const ids = uniqueIds(monitors.map((m, index) => safeOutputId(m.name || `native-monitor-${index}`)));
  return monitors.map((m, index) => ({
    id: ids[index],
    label: m.name || `Monitor Externo ${index + 1}`,
    width: m.width,
    height: m.height,
    left: m.left,
    top: m.top,
    isPrimary: index === primaryIndex,
  }));
}

/** The browser's screen details in order. */
export function recordsFromBrowser(screens: MonitorSource[]): ScreenRecord[] {
  const ids = uniqueIds(screens.map((s, index) => safeOutputId(s.name || `monitor-${index}`)));
  return screens.map((s, index) => ({
    id: ids[index],
    label: s.label || `Monitor ${index + 1}`,
    width: s.width,
    height: s.height,
    left: s.left,
    top: s.top,
    isPrimary: s.isPrimary === true,
  }));
}

export function defaultScreenRecord(label: string, width: number, height: number): ScreenRecord {
  return { id: DEFAULT_SCREEN_ID, label, width, height, left: 0, top: 0, isPrimary: false };
}

export interface MonitorPlace {
  left: number;
  top: number;
  width: number;
  height: number;
  scaleFactor: number;
}

const DEFAULT_PLACE: MonitorPlace = { left: 0, top: 0, width: 1920, height: 1080, scaleFactor: 1 };

export interface HostMonitor {
  name: string;
  position: { x: number; y: number };
  size: { width: number; height: number };
  scaleFactor: number;
}

/**
 * Where an output opens: the monitor at the record's position with its name, else at its
 * position, else with its name (two identical projectors share a name but never a position),
 * else the first that is not the primary one, else the first; 1920 × 1080 at 0,0 with none.
 */
export function chooseMonitor(record: ScreenRecord, monitors: HostMonitor[], primaryIndex: number | null): MonitorPlace {
  const at = (m: HostMonitor) => m.position.x === record.left && m.position.y === record.top;
  const named = (m: HostMonitor) => m.name === record.label;
  const chosen =
    monitors.find((m) => at(m) && named(m)) ??
    monitors.find(at) ??
    monitors.find(named) ??
    monitors.find((_, index) => index !== primaryIndex) ??
    monitors[0];
  if (!chosen) return DEFAULT_PLACE;
  return { left: chosen.position.x, top: chosen.position.y, width: chosen.size.width, height: chosen.size.height, scaleFactor: chosen.scaleFactor || 1 };
}

/** Whether an open output must be closed and opened again for this change of its record. */
export const needsReopen = (before: ScreenRecord, after: ScreenRecord): boolean =>
  before.id !== after.id || before.left !== after.left || before.top !== after.top || before.width !== after.width || before.height !== after.height;
