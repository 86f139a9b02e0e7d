// The one colour picker of the program: saturation and value, hue, opacity, a hexadecimal field
// and a row of saved swatches that lasts while the picker is open. It produces "#RRGGBB", with
// two more digits when the opacity is below 1.
import { useEffect, useState } from 'react';
import { HexAlphaColorPicker } from 'react-colorful';
import { formatColour, readColour, readPickerHex, type PickedColour } from '../../render/colourText';

const FIRST_SWATCHES = ['#16A34A', '#2563EB', '#4F46E5', '#9333EA', '#C026D3', '#DB2777', '#DC2626', '#EA580C', '#7F56D9'];

export interface ColourPickerProps {
  value: string;
  onChange: (colour: string) => void;
}

export function ColourPicker({ value, onChange }: ColourPickerProps) {
  const colour: PickedColour = readColour(value) ?? { hex: '#000000', alpha: 1 };
  const [typed, setTyped] = useState(colour.hex);
  const [swatches, setSwatches] = useState(FIRST_SWATCHES);
  useEffect(() => setTyped(colour.hex), [colour.hex]);

  const pick = (next: PickedColour) => onChange(formatColour(next));
  const onDrag = (text: string) => {
    const read = readColour(text);
    if (read) pick(read);
  };
  const onTyped = (text: string) => {
    setTyped(text);
    const read = readPickerHex(text);
    if (read) pick(read);
  };

  return (
    <div data-testid="colour-picker" className="flex w-[300px] flex-col gap-3 p-2 [&_.react-colorful]:!w-full">
      <HexAlphaColorPicker color={formatColour(colour)} onChange={onDrag} />
      <div className="flex items-center gap-2">
        <input
          aria-label="Cor em hexadecimal"
          value={typed}
          onChange={(event) => onTyped(event.target.value)}
          className="h-8 flex-1 rounded-md border border-line bg-ground px-2 font-mono text-sm uppercase text-white outline-none focus:border-accent/70"
        />
        <span className="w-12 text-right text-xs text-white/60">{Math.round(colour.alpha * 100)}%</span>
      </div>
      <div className="flex items-center justify-between">
        <span className="text-xs font-semibold text-white/60">Salvos</span>
        <button
          type="button"
          className="text-xs font-semibold text-accent hover:underline"
          onClick={() => setSwatches((before) => (before.includes(colour.hex) ? before : [colour.hex, ...before]))}
        >
          Adicionar
        </button>
      </div>
      <div className="flex flex-wrap gap-1.5">
        {swatches.map((swatch) => (
          <span key={swatch} className="group relative">
            <button
              type="button"
              aria-label={swatch}
              title={swatch}
              onClick={() => pick({ hex: swatch, alpha: 1 })}
              className="h-6 w-6 rounded-md border border-white/20"
              style={{ background: swatch }}
            />
            <button
              type="button"
              aria-label={`Remover ${swatch}`}
              onClick={() => setSwatches((before) => before.filter((kept) => kept !== swatch))}
              className="absolute -right-1 -top-1 hidden h-3.5 w-3.5 items-center justify-center rounded-full bg-black text-[9px] leading-none text-white group-hover:flex"
            >
              ×
            </button>
          </span>
        ))}
      </div>
    </div>
  );
}
