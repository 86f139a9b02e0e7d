// The broadcast state: the record the control window hands the host for the transparent OBS page,
// and the text form in which it travels (the host serves that text byte for byte).
import type { Layout, SlideData } from './layoutTypes';
import type { Theme } from './theme';

export interface BroadcastState {
  /** The layout assigned to the "obs" output. */
  layout: Layout;
  /** The projected item's effective theme, never blacked out by clear background. */
  theme: Theme;
  data: SlideData;
}

/** The text handed to the host: JSON, with keys whose value is undefined left out. */
export function broadcastStateText(state: BroadcastState): string {
  return JSON.stringify(state);
}
