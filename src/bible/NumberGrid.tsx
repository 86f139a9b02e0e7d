// The grid of chapter or verse numbers of the Bible search. The number being loaded pulses with
// a spinning icon; while anything loads every button is disabled. A hint per number is the
// button's own title: Salmos 119 has 176 verses, and a tooltip component per button made the
// grid slow to open.
import { Icon } from '../lib/ui/Icon';

export interface NumberGridProps {
  count: number;
  onChoose: (value: number) => void;
  disabled?: boolean;
  /** The number whose chapter is loading. */
  loading?: number | null;
  /** A hint per number ("João 3:16"). */
  tooltip?: (value: number) => string;
}

export function NumberGrid({ count, onChoose, disabled = false, loading = null, tooltip }: NumberGridProps) {
  return (
    <div className="grid grid-cols-[repeat(auto-fill,minmax(44px,1fr))] gap-1.5">
      {Array.from({ length: count }, (_, index) => {
        const value = index + 1;
        return (
          <button
            key={value}
            type="button"
            title={tooltip?.(value)}
            disabled={disabled}
            aria-busy={loading === value || undefined}
            onClick={() => onChoose(value)}
            className={`flex h-10 items-center justify-center rounded-lg border border-line bg-surface-raised text-sm font-semibold text-white/85 outline-none transition-colors hover:border-accent/60 hover:bg-accent/15 focus-visible:ring-2 focus-visible:ring-accent/70 disabled:cursor-default ${
              loading === value ? 'animate-pulse border-accent bg-accent/25 text-white' : 'disabled:opacity-40'
            }`}
          >
            {loading === value ? <Icon name="progress_activity" size={18} className="animate-spin" /> : value}
          </button>
        );
      })}
    </div>
  );
}
