// The transparent page that OBS loads from the broadcast link ("/saida"): nothing until the
// first state arrives, then the published slide drawn by the slide renderer filling the page.
import { useEffect, useState } from 'react';
import { SlideRenderer } from '../render/SlideRenderer';
import { startStatePolling } from './broadcastPolling';
import { broadcastSurface, type BroadcastSurface } from './broadcastSurface';

export function BroadcastPage() {
  const [surface, setSurface] = useState<BroadcastSurface | null>(null);

  useEffect(
    () =>
      startStatePolling({
        onState: (state) => {
          const next = broadcastSurface(state);
          if (next) setSurface(next);
        },
      }),
    [],
  );

  if (!surface) return null;
  return (
    <div data-testid="broadcast-surface" style={{ position: 'fixed', inset: 0 }}>
      <SlideRenderer layout={surface.layout} theme={surface.theme} data={surface.data} mode="preview" transparent />
    </div>
  );
}
