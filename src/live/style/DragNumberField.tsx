// A number field of the style panel: typing changes the theme only once the text is a whole
// number, and dragging its icon sideways moves the value one step for every two pixels.
import { useEffect, useRef, useState, type PointerEvent } from 'react';
import { typedNumber } from '../../render/colourText';
import { Icon } from '../../lib/ui/Icon';

const PIXELS_PER_STEP = 2;

export interface DragNumberFieldProps {
  label: string;
  icon: string;
  value: number;
  step?: number;
  min?: number;
  suffix?: string;
  onChange: (value: number) => void;
}

export function DragNumberField({ label, icon, value, step = 1, min, suffix, onChange }: DragNumberFieldProps) {
  const [text, setText] = useState(String(value));
  const editing = useRef(false);
  const drag = useRef<{ x: number; start: number } | null>(null);
  useEffect(() => {
    if (!editing.current) setText(String(value));
  }, [value]);

  const onPointerDown = (event: PointerEvent<HTMLSpanElement>) => {
    event.currentTarget.setPointerCapture?.(event.pointerId);
    drag.current = { x: event.clientX, start: value };
  };
  const onPointerMove = (event: PointerEvent<HTMLSpanElement>) => {
    if (!drag.current) return;
    const steps = Math.trunc((event.clientX - drag.current.x) / PIXELS_PER_STEP);
    const next = Math.max(min ?? -Infinity, drag.current.start + steps * step);
    if (next !== value) onChange(next);
  };

  return (
    <label className="flex items-center gap-1.5 rounded-md border border-line bg-ground px-2 py-1 text-xs text-white/60">
      <span
        title="Arraste horizontalmente para mudar"
        className="cursor-ew-resize touch-none select-none"
        onPointerDown={onPointerDown}
        onPointerMove={onPointerMove}
        onPointerUp={() => (drag.current = null)}
      >
        <Icon name={icon} size={16} />
      </span>
      <span className="sr-only">{label}</span>
      <input
        aria-label={label}
        inputMode="decimal"
        value={text}
        onFocus={() => (editing.current = true)}
        onBlur={() => {
          editing.current = false;
          setText(String(value));
        }}
        onChange={(event) => {
          setText(event.target.value);
          const typed = typedNumber(event.target.value, min);
          if (typed !== null) onChange(typed);
        }}
        className="w-full min-w-0 bg-transparent text-sm text-white outline-none"
      />
      {suffix && <span>{suffix}</span>}
    </label>
  );
}
