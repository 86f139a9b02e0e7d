// The floating bar of the slide multi-selection: how many slides are picked, the preset section
// names in their colours, a field for any other name, "Remover grupo" and the close button.
import { useState } from 'react';
import { IconButton } from '../../lib/ui/IconButton';
import { labelColor, PRESET_LABELS } from '../groupLabels';
import { selectionCountText } from './multiSelection';

export interface SelectionBarProps {
  count: number;
  /** Puts the picked slides into a section, or out of any with null; absent while edits are not offered. */
  onGroup?: (label: string | null) => void;
  onClose: () => void;
}

export function SelectionBar({ count, onGroup, onClose }: SelectionBarProps) {
  const [other, setOther] = useState('');
  return (
    <div data-testid="selection-bar" className="absolute bottom-16 left-1/2 z-20 flex -translate-x-1/2 items-center gap-2 rounded-xl border border-line bg-surface-raised px-3 py-2 text-xs shadow-2xl">
      <span className="font-bold whitespace-nowrap text-white">{selectionCountText(count)}</span>
      {onGroup && (
        <>
          <span className="whitespace-nowrap text-white/50">Agrupar como</span>
          {PRESET_LABELS.map((label) => (
            <button
              key={label}
              type="button"
              onClick={() => onGroup(label)}
              className="h-7 rounded-full border px-2.5 font-semibold whitespace-nowrap"
              style={{ borderColor: labelColor(label), color: labelColor(label) }}
            >
              {label}
            </button>
          ))}
          <input
            value={other}
            onChange={(event) => setOther(event.target.value)}
            onKeyDown={(event) => {
              if (event.key !== 'Enter' || other.trim() === '') return;
              onGroup(other.trim());
              setOther('');
            }}
            placeholder="Outro nome…"
            aria-label="Outro nome…"
            className="h-7 w-28 rounded-md border border-line bg-ground px-2 text-white outline-none focus:border-accent"
          />
          <button type="button" onClick={() => onGroup(null)} className="h-7 rounded-md px-2 font-semibold whitespace-nowrap text-white/70 hover:bg-white/10">
            Remover grupo
          </button>
        </>
      )}
      <IconButton icon="close" label="Cancelar (Esc)" size={16} onClick={onClose} />
    </div>
  );
}
