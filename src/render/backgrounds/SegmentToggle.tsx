// A two-way toggle of the picker ("Estáticos" / "Animados", "Imagens" / "Vídeos").
export interface SegmentToggleProps<T extends string> {
  label: string;
  value: T;
  options: ReadonlyArray<{ value: T; label: string }>;
  onChange: (value: T) => void;
}

export function SegmentToggle<T extends string>({ label, value, options, onChange }: SegmentToggleProps<T>) {
  return (
    <div role="group" aria-label={label} className="flex rounded-md bg-ground p-0.5">
      {options.map((option) => (
        <button
          key={option.value}
          type="button"
          aria-pressed={option.value === value}
          onClick={() => onChange(option.value)}
          className={`rounded px-2 py-0.5 text-[11px] font-semibold outline-none focus-visible:ring-2 focus-visible:ring-accent/70 ${
            option.value === value ? 'bg-surface-raised text-white' : 'text-white/50 hover:text-white'
          }`}
        >
          {option.label}
        </button>
      ))}
    </div>
  );
}
