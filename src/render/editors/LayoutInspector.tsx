// The layout's own fields, shown while no layer is selected: background and overlay.
import type { Layout } from '../../model/layoutTypes';
import { ChoiceField, ColourField, SliderField } from './InspectorFields';
import { BACKGROUND_SOURCES, BLEND_MODES } from './inspectorChoices';
import { InspectorSection as Section } from './ShapeInspector';

export interface LayoutInspectorProps {
  layout: Layout;
  readOnly: boolean;
  onChange: (patch: Partial<Pick<Layout, 'background' | 'overlay'>>) => void;
}

const NO_OVERLAY = { color: '#000000', opacity: 0, blendMode: 'normal' };

export function LayoutInspector({ layout, readOnly, onChange }: LayoutInspectorProps) {
  const overlay = { ...NO_OVERLAY, ...layout.overlay };
  const source = layout.background.source;
  return (
    <div className="flex flex-col gap-3">
      <p className="text-xs text-white/55">Selecione uma camada no canvas ou na lista para editar. Aqui ficam o fundo e o overlay do layout.</p>
      <Section title="Fundo">
        <ChoiceField label="Fundo" value={source === 'color' || source === 'none' ? source : 'theme'} options={BACKGROUND_SOURCES} disabled={readOnly}
          onChange={(value) => onChange({ background: value === 'color' ? { source: 'color', color: '#000000' } : { source: value } })} />
        {source === 'color' && (
          <ColourField label="Cor do fundo" value={layout.background.color} disabled={readOnly}
            onCommit={(color) => onChange({ background: { source: 'color', color } })} />
        )}
        {source !== 'color' && source !== 'none' && <p className="text-[11px] text-white/45">Usa a cor, imagem, vídeo ou shader do tema.</p>}
      </Section>
      <Section title={`Overlay · ${Math.round(overlay.opacity * 100)}%`}>
        <ColourField label="Cor do overlay" value={overlay.color} disabled={readOnly} onCommit={(color) => onChange({ overlay: { ...overlay, color } })} />
        <SliderField label="Opacidade do overlay" value={overlay.opacity} disabled={readOnly} onChange={(opacity) => onChange({ overlay: { ...overlay, opacity } })} />
        <ChoiceField label="Mistura" value={overlay.blendMode ?? 'normal'} options={BLEND_MODES} disabled={readOnly}
          onChange={(blendMode) => onChange({ overlay: { ...overlay, blendMode } })} />
        <p className="text-[11px] text-white/45">Escurece ou tinge o fundo para dar leitura ao texto.</p>
      </Section>
    </div>
  );
}
