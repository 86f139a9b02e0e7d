// The monitors the wide-screen dialog offers, in physical desktop pixels, and which of them the
// dialog ticks when it opens.

export interface WideMonitor {
  name: string;
  x: number;
  y: number;
  width: number;
  height: number;
  /** Physical pixels per logical one (1 when unknown). */
  scale?: number;
}

const BROWSER_SCREEN_NAME = 'Tela do navegador';

/** A browser knows one screen: its own, at the origin (1920 × 1080 when it does not say). */
export function browserMonitor(screen: { width?: number; height?: number } | null): WideMonitor {
  return { name: BROWSER_SCREEN_NAME, x: 0, y: 0, width: screen?.width || 1920, height: screen?.height || 1080 };
}

/** The shell's monitors with a name each: unnamed ones become "Monitor " + their number. */
export function namedMonitors(monitors: Array<Omit<WideMonitor, 'name'> & { name: string | null }>): WideMonitor[] {
  return monitors.map((monitor, index) => ({ ...monitor, name: monitor.name || `Monitor ${index + 1}` }));
}

/**
 * Every monitor except the one under the control window's left edge, which the operator keeps;
 * a single monitor is ticked anyway, so the dialog works on a laptop alone.
 */
export function preselectedMonitors(monitors: WideMonitor[], controlLeft: number): string[] {
  if (monitors.length === 1) return [monitors[0].name];
  return monitors
    .filter((monitor) => !(controlLeft >= monitor.x && controlLeft < monitor.x + monitor.width))
    .map((monitor) => monitor.name);
}

/**
 * The monitor holding a desktop point (the control window's corner), else the one whose
 * horizontal range holds it, as a window dragged half off the top still belongs to its column.
 */
export function monitorAt(monitors: WideMonitor[], point: { x: number; y: number }): WideMonitor | undefined {
  const inColumn = (m: WideMonitor) => point.x >= m.x && point.x < m.x + m.width;
  return monitors.find((m) => inColumn(m) && point.y >= m.y && point.y < m.y + m.height) ?? monitors.find(inColumn);
}

/** The scale of the monitor holding a desktop point, 1 when none holds it or none says. */
export function scaleAt(monitors: WideMonitor[], point: { x: number; y: number }): number {
  const found = monitors.find((m) => point.x >= m.x && point.x < m.x + m.width && point.y >= m.y && point.y < m.y + m.height);
  return found?.scale || 1;
}
