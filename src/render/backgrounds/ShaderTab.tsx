// The "Shaders" tab of the background picker: "Biblioteca Shader" with the "Estáticos" /
// "Animados" toggle, "Vazio" and the presets of that category as still pictures (never a running
// effect). The chosen preset is outlined with a check mark; hovering or focusing it shows the
// button that opens the effect editor.
import { useState } from 'react';
import { Icon } from '../../lib/ui/Icon';
import type { Theme } from '../../model/theme';
import { ShaderStill } from '../ShaderStill';
import type { ShaderPreset } from '../shaderPresets';
import { currentPreset, openingCategory, presetsOf, type OfferedCategory } from './pickerRules';
import { SegmentToggle } from './SegmentToggle';

const TILE = 'relative aspect-square overflow-hidden rounded-lg border-2 text-left outline-none focus-visible:ring-2 focus-visible:ring-accent/70';
const outline = (chosen: boolean) => (chosen ? 'border-accent' : 'border-transparent hover:border-white/30');

export interface ShaderTabProps {
  theme: Pick<Theme, 'shaderId' | 'backgroundImage'>;
  onPreset: (preset: ShaderPreset) => void;
  onEmpty: () => void;
  onEdit: (preset: ShaderPreset) => void;
}

export function ShaderTab({ theme, onPreset, onEmpty, onEdit }: ShaderTabProps) {
  const [category, setCategory] = useState<OfferedCategory>(() => openingCategory(theme));
  const chosen = currentPreset(theme);
  const noEffect = !theme.shaderId;
  return (
    <div className="flex flex-col gap-2">
      <div className="flex items-center justify-between gap-2">
        <span className="text-xs font-semibold text-white/60">Biblioteca Shader</span>
        <SegmentToggle
          label="Categoria"
          value={category}
          onChange={setCategory}
          options={[{ value: 'static', label: 'Estáticos' }, { value: 'animated', label: 'Animados' }]}
        />
      </div>
      <div className="grid grid-cols-3 gap-1.5">
        <button type="button" onClick={onEmpty} aria-pressed={noEffect} className={`${TILE} ${outline(noEffect)} grid place-items-center bg-ground text-xs text-white/60`}>
          <Icon name="block" size={20} />
          Vazio
        </button>
        {presetsOf(category).map((preset) => {
          const isChosen = chosen?.id === preset.id;
          return (
            <div key={preset.id} className="group relative">
              <button
                type="button"
                data-preset={preset.id}
                aria-pressed={isChosen}
                onClick={() => onPreset(preset)}
                className={`${TILE} ${outline(isChosen)} w-full`}
              >
                <ShaderStill shaderId={preset.id} />
                <span className="absolute inset-x-0 bottom-0 truncate bg-black/60 px-1 py-0.5 text-[10px] font-semibold text-white">{preset.label}</span>
                {isChosen && (
                  <span className="absolute top-1 left-1 flex size-4 items-center justify-center rounded-full bg-accent text-white">
                    <Icon name="check" size={12} />
                  </span>
                )}
              </button>
              {isChosen && (
                <button
                  type="button"
                  aria-label={`Editar ${preset.label}`}
                  title="Editar efeito"
                  onClick={() => onEdit(preset)}
                  className="absolute top-1 right-1 flex size-6 items-center justify-center rounded-md bg-black/70 text-white opacity-0 outline-none group-hover:opacity-100 group-focus-within:opacity-100 focus-visible:opacity-100 focus-visible:ring-2 focus-visible:ring-accent/70"
                >
                  <Icon name="tune" size={14} />
                </button>
              )}
            </div>
          );
        })}
      </div>
    </div>
  );
}
