// The small fields of the layout editor's inspectors. A number or colour field keeps what the
// operator types as a draft and commits it only once it is a whole value; leaving the field
// shows the stored value again, so half-typed text ("-", "1e", "#12") never reaches a layer.
// A colour field's swatch opens the program's colour picker, which sends only whole colours.
import { useContext, useEffect, useRef, useState } from 'react';
import { Popover } from '../../lib/ui/Popover';
import { ColourPickerContext } from './colourPickerSlot';
import { committedColour, committedNumber } from './editorFields';

const INPUT = 'h-8 w-full rounded-md border border-line bg-ground px-2 text-sm text-white outline-none focus-visible:ring-2 focus-visible:ring-accent/70 disabled:opacity-50';

function useDraft(shown: string): [string, (text: string) => void, () => void] {
  const [draft, setDraft] = useState<string | null>(null);
  useEffect(() => setDraft(null), [shown]);
  return [draft ?? shown, setDraft, () => setDraft(null)];
}

export interface NumberFieldProps {
  label: string;
  value: number | undefined;
  onCommit: (value: number) => void;
  step?: number;
  floor?: number;
  disabled?: boolean;
}

export function NumberField({ label, value, onCommit, step = 1, floor, disabled }: NumberFieldProps) {
  const [text, setText, restore] = useDraft(value === undefined ? '' : String(value));
  return (
    <label className="flex flex-col gap-1">
      <span className="text-[11px] font-semibold text-white/55">{label}</span>
      <input
        type="text" inputMode="decimal" className={INPUT} value={text} disabled={disabled} data-step={step} aria-label={label}
        onChange={(event) => {
          setText(event.target.value);
          const committed = committedNumber(event.target.value, floor);
          if (committed !== null && committed !== value) onCommit(committed);
        }}
        onBlur={restore}
      />
    </label>
  );
}

export interface ColourFieldProps {
  label: string;
  value: string | undefined;
  /** Shown when the layer has no colour of its own. */
  fallback?: string;
  onCommit: (value: string) => void;
  disabled?: boolean;
}

const CHECKERED = 'h-7 w-7 shrink-0 rounded border border-line bg-[repeating-conic-gradient(#666_0%_25%,#999_0%_50%)] bg-[length:10px_10px] disabled:opacity-50';

/** The colour over a checkerboard (so a transparent one shows as such), opening the picker when there is one. */
function ColourSwatch({ label, colour, onCommit, disabled }: { label: string; colour: string; onCommit: (value: string) => void; disabled?: boolean }) {
  const slot = useContext(ColourPickerContext);
  const open = useRef(false);
  const onOpenChange = slot?.onOpenChange;
  // A picker that goes away open (its layer deleted under it) still ends its undo step.
  useEffect(() => () => {
    if (open.current) onOpenChange?.(false);
  }, [onOpenChange]);
  const fill = <span className="block h-full w-full rounded" style={{ background: colour }} />;
  if (!slot) return <span aria-hidden className={CHECKERED}>{fill}</span>;
  const { Picker } = slot;
  return (
    <Popover
      trigger={<button type="button" aria-label={`Escolher: ${label}`} title="Abrir o seletor de cor" disabled={disabled} className={CHECKERED}>{fill}</button>}
      onOpenChange={(next) => {
        open.current = next;
        onOpenChange?.(next);
      }}
      side="left" sideOffset={8} collisionPadding={12} className="">
      <Picker value={colour} onChange={onCommit} />
    </Popover>
  );
}

export function ColourField({ label, value, fallback = '', onCommit, disabled }: ColourFieldProps) {
  const [text, setText, restore] = useDraft(value ?? fallback);
  // A div, not a label: the swatch is a button, and a label would name it instead of the text.
  return (
    <div className="flex flex-col gap-1">
      <span className="text-[11px] font-semibold text-white/55">{label}</span>
      <span className="flex items-center gap-2">
        <ColourSwatch label={label} colour={value ?? fallback} disabled={disabled} onCommit={(colour) => colour !== value && onCommit(colour)} />
        <input
          type="text" className={INPUT} value={text} disabled={disabled} placeholder="#RRGGBB ou #RRGGBBAA" aria-label={label}
          onChange={(event) => {
            setText(event.target.value);
            const committed = committedColour(event.target.value);
            if (committed !== null && committed !== value) onCommit(committed);
          }}
          onBlur={restore}
        />
      </span>
    </div>
  );
}

export interface ChoiceFieldProps {
  label: string;
  value: string;
  options: readonly { value: string; label: string }[];
  onChange: (value: string) => void;
  disabled?: boolean;
}

/** A native list: it keeps its own keys (arrows move it) while the editor holds the window's. */
export function ChoiceField({ label, value, options, onChange, disabled }: ChoiceFieldProps) {
  return (
    <label className="flex flex-col gap-1">
      <span className="text-[11px] font-semibold text-white/55">{label}</span>
      <select className={INPUT} value={value} disabled={disabled} onChange={(event) => onChange(event.target.value)} aria-label={label}>
        {options.map((option) => <option key={option.value} value={option.value}>{option.label}</option>)}
      </select>
    </label>
  );
}

export function CheckField({ label, checked, onChange, disabled }: { label: string; checked: boolean; onChange: (checked: boolean) => void; disabled?: boolean }) {
  return (
    <label className="flex items-center gap-2 text-sm text-white/80">
      <input type="checkbox" checked={checked} disabled={disabled} onChange={(event) => onChange(event.target.checked)} />
      {label}
    </label>
  );
}

export function SliderField({ label, value, onChange, disabled }: { label: string; value: number; onChange: (value: number) => void; disabled?: boolean }) {
  return (
    <label className="flex flex-col gap-1">
      <span className="text-[11px] font-semibold text-white/55">{label}</span>
      <input type="range" min={0} max={1} step={0.01} value={value} disabled={disabled} aria-label={label}
        onChange={(event) => onChange(Number(event.target.value))} />
    </label>
  );
}
