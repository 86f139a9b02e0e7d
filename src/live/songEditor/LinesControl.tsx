// "Linhas:" and "AUTO-SPLIT", beside the lyrics label of both song forms: the lines per slide
// and the button that cuts the lyrics again at that many lines.
import { Button } from '../../lib/ui/Button';
import { Tooltip } from '../../lib/ui/Tooltip';
import { lineEntry } from './manualSong';

export interface LinesControlProps {
  lines: number;
  onLines: (lines: number) => void;
  onAutoSplit: () => void;
  autoSplitDisabled?: boolean;
}

export function LinesControl({ lines, onLines, onAutoSplit, autoSplitDisabled = false }: LinesControlProps) {
  return (
    <div className="flex items-center gap-2">
      <label className="flex items-center gap-1.5 text-xs font-semibold text-white/60">
        Linhas:
        <input
          type="number"
          min={1}
          max={10}
          value={lines}
          onChange={(event) => onLines(lineEntry(event.target.value))}
          className="h-7 w-14 rounded-md border border-line bg-ground px-2 text-sm text-white outline-none focus:border-accent/70"
        />
      </label>
      <Tooltip content={`Reorganizar para ${lines} linhas por slide`}>
        <Button variant="ghost" icon="auto_fix_high" className="h-7 px-2 text-xs" onClick={onAutoSplit} disabled={autoSplitDisabled}>
          AUTO-SPLIT
        </Button>
      </Tooltip>
    </div>
  );
}
