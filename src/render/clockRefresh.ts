// Whether a surface shows the time, so it refreshes its clock once a second. Surfaces without a
// clock keep the moment they were created and never wake up.
import type { Layout } from '../model/layoutTypes';
import { mentionsClockToken } from './tokens';

export function surfaceNeedsClock(layout: Layout | null | undefined, content: unknown): boolean {
  const layers = Array.isArray(layout?.layers) ? layout.layers : [];
  const layerTicks = layers.some(
    (layer) => layer.type === 'clock' || (layer.type === 'text' && mentionsClockToken(String(layer.text ?? ''))),
  );
  return layerTicks || (typeof content === 'string' && content.includes('{{'));
}
