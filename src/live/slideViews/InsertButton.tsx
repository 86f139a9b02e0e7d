// The "+" between slides that inserts a blank slide at its place.
import type { CSSProperties } from 'react';
import { Icon } from '../../lib/ui/Icon';
import { Tooltip } from '../../lib/ui/Tooltip';

const LABEL = 'Inserir slide em branco';

export interface InsertButtonProps {
  at: number;
  onInsert: (at: number) => void;
  className?: string;
  style?: CSSProperties;
}

export function InsertButton({ at, onInsert, className = '', style }: InsertButtonProps) {
  return (
    <Tooltip content={LABEL}>
      <button
        type="button"
        data-testid="insert-slide"
        data-insert-at={at}
        aria-label={LABEL}
        onClick={() => onInsert(at)}
        style={style}
        className={`flex size-5 shrink-0 items-center justify-center rounded-full bg-white/5 text-white/40 transition-colors hover:bg-accent hover:text-white ${className}`}
      >
        <Icon name="add" size={14} />
      </button>
    </Tooltip>
  );
}
