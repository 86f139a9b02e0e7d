// The centre panel's header: the item's title and artist, the switch between the three views
// and, while projecting, "NO AR" (toggles the output) and the sync button when the panel shows
// another slide than the air; "PROJETAR" / "ENCERRAR PROJEÇÃO" open the outputs dialog.
import { Button } from '../../lib/ui/Button';
import { IconButton } from '../../lib/ui/IconButton';
import { useWorkingSet } from '../useWorkingSet';
import { useIsProjecting, useLive, useLiveActions } from '../control/useLive';
import { useProjection, useProjectionActions } from '../projection/useProjection';

export type ViewMode = 'filmstrip' | 'list' | 'grid';

const VIEW_SWITCH: ReadonlyArray<{ mode: ViewMode; title: string; icon: string }> = [
  { mode: 'filmstrip', title: 'Visualização em Slide', icon: 'view_carousel' },
  { mode: 'list', title: 'Visualização em Lista', icon: 'view_list' },
  { mode: 'grid', title: 'Visualização em Grade', icon: 'grid_view' },
];

export interface PanelHeaderProps {
  title?: string;
  artist?: string;
  mode: ViewMode;
  onMode: (mode: ViewMode) => void;
  compact: boolean;
  onOpenOutputs?: () => void;
}

export function PanelHeader({ title, artist, mode, onMode, compact, onOpenOutputs }: PanelHeaderProps) {
  const projecting = useIsProjecting();
  const inSync = useLive((s) => s.derived.inSync);
  const isLive = useProjection((s) => s.output.isLive);
  const scheduleOpen = useWorkingSet((s) => s.openScheduleId !== null);
  const { toggleLive } = useProjectionActions();
  const { syncProjection } = useLiveActions();
  return (
    <header className="flex items-center gap-3 border-b border-line px-4 py-2">
      <div className="min-w-0 flex-1">
        <h2 data-testid="slide-views-title" className="truncate text-base font-bold text-white">{title}</h2>
        {artist && <p className="truncate text-xs text-white/50">{artist}</p>}
      </div>
      <div className="flex items-center gap-0.5 rounded-lg bg-white/5 p-0.5" role="group">
        {VIEW_SWITCH.map((entry) => (
          <IconButton
            key={entry.mode}
            icon={entry.icon}
            label={entry.title}
            aria-pressed={mode === entry.mode}
            onClick={() => onMode(entry.mode)}
            className={mode === entry.mode ? 'bg-white/15 text-white' : ''}
          />
        ))}
      </div>
      {(projecting || compact) && (
        <button
          type="button"
          aria-pressed={isLive}
          onClick={toggleLive}
          className={`h-8 rounded-lg px-3 text-xs font-bold ${isLive ? 'animate-pulse bg-red-600 text-white' : 'bg-white/10 text-white/50'}`}
        >
          NO AR
        </button>
      )}
      {projecting && !inSync && (
        <IconButton icon="sync" label="Sincronizar projeção com a música atual" onClick={syncProjection} className="animate-pulse text-accent" />
      )}
      {scheduleOpen && !compact && onOpenOutputs && (
        <Button variant={projecting ? 'danger' : 'primary'} icon={projecting ? 'cancel_presentation' : 'present_to_all'} onClick={onOpenOutputs}>
          {projecting ? 'ENCERRAR PROJEÇÃO' : 'PROJETAR'}
        </Button>
      )}
    </header>
  );
}
