// "Grupo do bloco:" in the "texto" mode: one button per preset label, in its colour, that marks
// the block under the caret. The buttons do not take the focus, so the caret stays in the text.
import type { MouseEvent } from 'react';
import { Tooltip } from '../../lib/ui/Tooltip';
import { labelColor, PRESET_LABELS } from '../groupLabels';
import { markBlockAtCaret, type MarkedText } from './editorText';

export interface PresetMarkersProps {
  text: string;
  /** The text box's caret, null when there is none. */
  caret: () => number | null;
  onMarked: (marked: MarkedText) => void;
}

const keepFocus = (event: MouseEvent) => event.preventDefault();

export function PresetMarkers({ text, caret, onMarked }: PresetMarkersProps) {
  return (
    <div className="flex flex-wrap items-center gap-2">
      <span className="text-xs font-semibold text-white/60">Grupo do bloco:</span>
      {PRESET_LABELS.map((label) => (
        <Tooltip key={label} content={`Marca o bloco onde está o cursor como "${label}"`}>
          <button
            type="button"
            onMouseDown={keepFocus}
            onClick={() => onMarked(markBlockAtCaret(text, caret(), label))}
            className="h-7 rounded-md border px-2.5 text-xs font-semibold"
            style={{ color: labelColor(label), borderColor: labelColor(label) }}
          >
            {label}
          </button>
        </Tooltip>
      ))}
    </div>
  );
}
