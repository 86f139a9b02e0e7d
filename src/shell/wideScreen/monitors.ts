// The monitors the wide-screen dialog offers, in physical desktop pixels, and which of them the
// dialog ticks when it opens.

export interface WideMonitor {
  name: string;
  x: number;
  y: number;
  width: number;
  height: number;
}

export const BROWSER_SCREEN_NAME = 'Tela do navegador';

/** A browser knows one screen: its own, at the origin (1920 × 1080 when it does not say). */
export function browserMonitor(screen: { width?: number; height?: number } | null): WideMonitor {
  return { name: BROWSER_SCREEN_NAME, x: 0, y: 0, width: screen?.width || 1920, height: screen?.height || 1080 };
}

/** The shell's monitors with a name each: unnamed ones become "Monitor " + their number. */
export function namedMonitors(monitors: Array<{ name: string | null; x: number; y: number; width: number; height: number }>): WideMonitor[] {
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
