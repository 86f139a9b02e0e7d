// A small whole-number field of the wide-screen dialog. It keeps what the operator types and
// hands over only a finite number, rounded (and not below `min`): an emptied or half-typed
// field changes nothing, and shows the stored value again when it loses focus.
import { useEffect, useState } from 'react';

export interface NumberInputProps {
  label: string;
  value: number;
  onCommit: (value: number) => void;
  min?: number;
  /** Shown on hover; the label names the field otherwise. */
  title?: string;
  className?: string;
}

export function NumberInput({ label, value, onCommit, min = -Infinity, title, className = 'w-20' }: NumberInputProps) {
  const [text, setText] = useState(String(value));
  useEffect(() => setText(String(value)), [value]);
  return (
    <input
      type="number"
      aria-label={label}
      title={title ?? label}
      value={text}
      onChange={(event) => {
        setText(event.target.value);
        const parsed = event.target.value.trim() === '' ? NaN : Number(event.target.value);
        if (Number.isFinite(parsed)) onCommit(Math.max(min, Math.round(parsed)));
      }}
      onBlur={() => setText(String(value))}
      className={`rounded-md border border-line bg-ground px-2 py-1 text-xs text-white outline-none focus:border-accent/70 ${className}`}
    />
  );
}
