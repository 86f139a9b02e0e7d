// One slice of the dialog's list: colour chip, name, monitor, source and display rectangles,
// "Blend e geometria" (opening the panel under the row) and "Remover fatia".
import { useState } from 'react';
import { IconButton } from '../../lib/ui/IconButton';
import { Select } from '../../lib/ui/Select';
import { hasBlendBand, hasCornerOffsets, type Rect, type Slice } from '../../model/screenSetup';
import { BlendPanel } from './BlendPanel';
import type { WideMonitor } from './monitors';
import { NumberInput } from './NumberInput';

const FIELDS = ['x', 'y', 'w', 'h'] as const;

export const SLICE_COLUMNS = ['Nome', 'Monitor', 'Recorte no canvas · X Y L A', 'Exibição na área de trabalho · X Y L A'] as const;

export interface SliceRowProps {
  slice: Slice;
  colour: string;
  monitors: WideMonitor[];
  onChange: (slice: Slice) => void;
  onRemove: () => void;
}

function RectFields({ rect, prefix, min, onChange }: { rect: Rect; prefix: string; min: (field: keyof Rect) => number; onChange: (rect: Rect) => void }) {
  return (
    <div className="flex gap-1">
      {FIELDS.map((field) => (
        <NumberInput
          key={field}
          label={`${prefix} ${field.toUpperCase()}`}
          className="w-[4.5rem]"
          min={min(field)}
          value={rect[field]}
          onCommit={(value) => onChange({ ...rect, [field]: value })}
        />
      ))}
    </div>
  );
}

export function SliceRow({ slice, colour, monitors, onChange, onRemove }: SliceRowProps) {
  const [open, setOpen] = useState(false);
  const marked = open || hasBlendBand(slice.blend) || hasCornerOffsets(slice.corners);
  const chooseMonitor = (name: string) => {
    const monitor = monitors.find((m) => m.name === name);
    if (monitor) onChange({ ...slice, monitorName: name, display: { x: monitor.x, y: monitor.y, w: monitor.width, h: monitor.height } });
  };
  return (
    <li className="flex flex-col gap-2" data-testid={`fatia-${slice.name}`}>
      <div className="flex flex-wrap items-center gap-2">
        <span className="size-3 shrink-0 rounded-full" style={{ backgroundColor: colour }} />
        <input
          aria-label="Nome"
          value={slice.name}
          onChange={(event) => onChange({ ...slice, name: event.target.value })}
          className="w-28 rounded-md border border-line bg-ground px-2 py-1 text-xs text-white outline-none focus:border-accent/70"
        />
        <div className="w-40">
          <Select
            label="Monitor"
            hideLabel
            placeholder="Monitor…"
            value={monitors.some((m) => m.name === slice.monitorName) ? slice.monitorName! : ''}
            options={monitors.map((m) => ({ value: m.name, label: m.name }))}
            onValueChange={chooseMonitor}
          />
        </div>
        <RectFields rect={slice.source} prefix="Recorte" min={(field) => (field === 'w' || field === 'h' ? 0 : -Infinity)} onChange={(source) => onChange({ ...slice, source })} />
        <RectFields rect={slice.display} prefix="Exibição" min={(field) => (field === 'w' || field === 'h' ? 1 : -Infinity)} onChange={(display) => onChange({ ...slice, display })} />
        <IconButton
          icon="tune"
          label="Blend e geometria"
          aria-pressed={open}
          className={marked ? 'text-accent' : undefined}
          onClick={() => setOpen((was) => !was)}
        />
        <IconButton icon="delete" label="Remover fatia" onClick={onRemove} />
      </div>
      {open && <BlendPanel slice={slice} onChange={onChange} />}
    </li>
  );
}
