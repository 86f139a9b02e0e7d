// What the broadcast page draws from a published state: the state's layout and data, and its
// theme without animated background or background picture, so that nothing but the layout's
// own layers ever covers the camera. A value that has no usable layout is not a state to draw
// (the page keeps what it shows). Pure.
import { isRecord } from '../lib/isRecord';
import type { Layout, SlideData } from '../model/layoutTypes';
import { normaliseTheme, type Theme } from '../model/theme';

export interface BroadcastSurface {
  layout: Layout;
  theme: Theme;
  data: SlideData;
}

export function broadcastSurface(state: unknown): BroadcastSurface | null {
  if (!isRecord(state) || !isRecord(state.layout) || !Array.isArray(state.layout.layers)) return null;
  const layout = state.layout as unknown as Layout;
  const theme = normaliseTheme(state.theme);
  delete theme.shaderId;
  delete theme.backgroundImage;
  return {
    layout: isRecord(layout.background) ? layout : { ...layout, background: { source: 'none' } },
    theme,
    data: isRecord(state.data) ? (state.data as SlideData) : {},
  };
}
