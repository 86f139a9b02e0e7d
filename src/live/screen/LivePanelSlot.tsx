// The "Ao vivo" panel beside the slide views: a column on wide windows; on narrow ones it waits
// off the right edge and slides in over the content from its handle, so the slides keep the room.
import { useState } from 'react';
import { useWindowNarrowerThan } from '../../lib/useWindowWidth';
import { LiveBackgroundPicker } from '../projection/LiveBackgroundPicker';
import { LivePanel } from '../projection/LivePanel';
import { useProjection } from '../projection/useProjection';

/** Below this width the sidebar, the slides and a fixed column no longer fit side by side. */
export const LIVE_DRAWER_BELOW_PX = 1024;

export function LivePanelSlot() {
  const narrow = useWindowNarrowerThan(LIVE_DRAWER_BELOW_PX);
  const [open, setOpen] = useState(false);
  const isLive = useProjection((s) => s.output.isLive);
  if (!narrow) return <LivePanel backgroundPicker={<LiveBackgroundPicker />} />;
  return (
    <div
      data-testid="live-drawer"
      data-open={open}
      className={`absolute inset-y-0 right-0 z-30 flex shadow-2xl transition-transform duration-200 ${open ? 'translate-x-0' : 'translate-x-[280px]'}`}
    >
      <button
        type="button"
        aria-expanded={open}
        aria-label={open ? 'Recolher o painel Ao vivo' : 'Abrir o painel Ao vivo'}
        onClick={() => setOpen(!open)}
        className="flex w-8 flex-col items-center justify-center gap-2 self-center rounded-l-lg border border-r-0 border-line bg-surface py-3 text-[11px] font-bold tracking-wide text-white/80 hover:bg-white/10 [writing-mode:vertical-rl]"
      >
        <span className={`h-2 w-2 rounded-full ${isLive ? 'animate-pulse bg-red-500' : 'bg-white/20'}`} />
        AO VIVO
      </button>
      <div inert={!open} className="flex">
        <LivePanel backgroundPicker={<LiveBackgroundPicker />} />
      </div>
    </div>
  );
}
