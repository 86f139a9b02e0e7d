// The step bar of the Bible search: "Livro" / the book (or "Capítulo") / "Cap. 3" (or
// "Versículo"), the current step highlighted, earlier steps clickable to go back.
import { Fragment } from 'react';
import { Icon } from '../lib/ui/Icon';

export type BibleStep = 1 | 2 | 3;

export interface BibleStepBarProps {
  step: BibleStep;
  bookName: string | null;
  chapter: number | null;
  onGoTo: (step: BibleStep) => void;
  disabled: boolean;
}

export function BibleStepBar({ step, bookName, chapter, onGoTo, disabled }: BibleStepBarProps) {
  const labels: Record<BibleStep, string> = {
    1: 'Livro',
    2: bookName ?? 'Capítulo',
    3: chapter === null ? 'Versículo' : `Cap. ${chapter}`,
  };
  return (
    <nav aria-label="Etapas" className="flex items-center gap-1 text-sm">
      {([1, 2, 3] as const).map((target) => (
        <Fragment key={target}>
          {target > 1 && <Icon name="chevron_right" size={16} className="text-white/25" />}
          <button
            type="button"
            aria-current={target === step ? 'step' : undefined}
            disabled={disabled || target >= step}
            onClick={() => onGoTo(target)}
            className={`rounded-md px-2 py-1 font-semibold outline-none focus-visible:ring-2 focus-visible:ring-accent/70 ${
              target === step ? 'bg-accent/15 text-accent' : target < step ? 'text-white/70 hover:bg-white/10 hover:text-white' : 'text-white/30'
            }`}
          >
            {labels[target]}
          </button>
        </Fragment>
      ))}
    </nav>
  );
}
