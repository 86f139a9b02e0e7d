// The item's sections as chips in their colours, the current slide's section filled. A chip
// jumps to the next start of its section from the current slide; the first nine carry the
// numbers of the keys that do the same.
import { Tooltip } from '../../lib/ui/Tooltip';
import { groupLegend, nextGroupStart, type DisplayGroupEntry } from '../groupLabels';

const NUMBERED_CHIPS = 9;

export const chipTooltip = (label: string, position: number): string =>
  position < NUMBERED_CHIPS ? `Ir para ${label} (tecla ${position + 1})` : `Ir para ${label}`;

export function LegendChips({ groups, current, onSelect }: { groups: readonly DisplayGroupEntry[]; current: number; onSelect: (index: number) => void }) {
  const legend = groupLegend(groups);
  if (legend.length === 0) return null;
  const currentLabel = groups[current]?.label;
  return (
    <div className="flex flex-wrap gap-1.5">
      {legend.map(({ label, color }, position) => {
        const filled = label === currentLabel;
        return (
          <Tooltip key={label} content={chipTooltip(label, position)}>
            <button
              type="button"
              data-testid="group-chip"
              aria-pressed={filled}
              onClick={() => {
                const target = nextGroupStart(groups, label, current);
                if (target !== null) onSelect(target);
              }}
              className="flex h-6 items-center gap-1.5 rounded-full border px-2.5 text-[11px] font-bold"
              style={{ borderColor: color, background: filled ? color : 'transparent', color: filled ? '#000000' : color }}
            >
              {position < NUMBERED_CHIPS && <span className="opacity-60">{position + 1}</span>}
              {label}
            </button>
          </Tooltip>
        );
      })}
    </div>
  );
}
