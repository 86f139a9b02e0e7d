// How long a frame took from the control window's post to this output's screen, for the latency
// benchmark: read in the first animation frame after the new slide is in the DOM, on the same
// clock the control window stamped the message with. Kept only under WebDriver.

export interface FrameLatency {
  outputId: string;
  seq: number;
  ms: number;
}

declare global {
  interface Window {
    __hinovaFrameLatency?: FrameLatency[];
  }
}

export const stampClock = (): number => performance.timeOrigin + performance.now();

export function recordFrameLatency(outputId: string, seq: number, sentAt: number): void {
  if (!navigator.webdriver) return;
  requestAnimationFrame(() => {
    (window.__hinovaFrameLatency ??= []).push({ outputId, seq, ms: stampClock() - sentAt });
  });
}
