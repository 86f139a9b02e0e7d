// "Forma": what every kind of layer has (name, condition, lock, box, rotation, opacity) and the
// fields of shapes, images and the slide content.
import { Button } from '../../lib/ui/Button';
import type { LayoutLayer } from '../../model/layoutTypes';
import { TOKENS } from '../tokens';
import { FIELD_FLOORS } from './editorFields';
import { CheckField, ChoiceField, ColourField, NumberField, SliderField } from './InspectorFields';
import { IMAGE_FITS, SHAPES } from './inspectorChoices';

export interface LayerInspectorProps {
  layer: LayoutLayer;
  readOnly: boolean;
  onChange: (patch: Partial<LayoutLayer>) => void;
}

const SHOW_IF = [{ value: '', label: 'Sempre' }, ...TOKENS.map((token) => ({ value: token.name, label: `${token.label} tiver valor` }))];
const percentText = (value: number) => `${Math.round(value * 100)}%`;

const Section = ({ title, children }: { title: string; children: React.ReactNode }) => (
  <section className="flex flex-col gap-2 border-b border-line pb-3">
    <h3 className="text-[11px] font-bold uppercase tracking-wide text-white/45">{title}</h3>
    {children}
  </section>
);
export { Section as InspectorSection };

export function ShapeInspector({ layer, readOnly, onChange }: LayerInspectorProps) {
  const opacity = layer.opacity ?? 1;
  return (
    <div className="flex flex-col gap-3">
      <Section title="Camada">
        <label className="flex flex-col gap-1">
          <span className="text-[11px] font-semibold text-white/55">Nome</span>
          <input className="h-8 rounded-md border border-line bg-ground px-2 text-sm text-white disabled:opacity-50" aria-label="Nome da camada"
            value={layer.name} disabled={readOnly} onChange={(event) => onChange({ name: event.target.value })} />
        </label>
        <ChoiceField label="Mostrar só se" value={layer.showIf ?? ''} options={SHOW_IF} disabled={readOnly}
          onChange={(value) => onChange({ showIf: value === '' ? undefined : value })} />
        <CheckField label="Bloquear posição" checked={layer.locked === true} disabled={readOnly} onChange={(locked) => onChange({ locked })} />
      </Section>
      <Section title="Posição e tamanho (%)">
        <div className="grid grid-cols-2 gap-2">
          <NumberField label="X" value={layer.x} step={0.5} disabled={readOnly} onCommit={(x) => onChange({ x })} />
          <NumberField label="Y" value={layer.y} step={0.5} disabled={readOnly} onCommit={(y) => onChange({ y })} />
          <NumberField label="Largura" value={layer.width} step={0.5} floor={FIELD_FLOORS.size} disabled={readOnly} onCommit={(width) => onChange({ width })} />
          <NumberField label="Altura" value={layer.height} step={0.5} floor={FIELD_FLOORS.size} disabled={readOnly} onCommit={(height) => onChange({ height })} />
          <NumberField label="Rotação" value={layer.rotation ?? 0} disabled={readOnly} onCommit={(rotation) => onChange({ rotation })} />
        </div>
        <div className="flex flex-wrap gap-1">
          <Button variant="secondary" disabled={readOnly} onClick={() => onChange({ x: (100 - layer.width) / 2 })}>Centralizar na horizontal</Button>
          <Button variant="secondary" disabled={readOnly} onClick={() => onChange({ y: (100 - layer.height) / 2 })}>Centralizar na vertical</Button>
          <Button variant="secondary" disabled={readOnly} onClick={() => onChange({ x: 0, y: 0, width: 100, height: 100 })}>Tela inteira</Button>
        </div>
        <SliderField label={`Opacidade · ${percentText(opacity)}`} value={opacity} disabled={readOnly} onChange={(value) => onChange({ opacity: value })} />
      </Section>
      {layer.type === 'shape' && (
        <Section title="Forma">
          <ChoiceField label="Forma" value={layer.shape ?? 'rect'} options={SHAPES} disabled={readOnly} onChange={(shape) => onChange({ shape })} />
          {layer.shape !== 'line' && (
            <ColourField label="Preenchimento" value={layer.fill} disabled={readOnly} onCommit={(fill) => onChange({ fill })} />
          )}
          <ColourField label="Borda" value={layer.borderColor} disabled={readOnly} onCommit={(borderColor) => onChange({ borderColor })} />
          <NumberField label="Espessura (px)" value={layer.borderWidth ?? 0} floor={FIELD_FLOORS.borderWidth} disabled={readOnly}
            onCommit={(borderWidth) => onChange({ borderWidth })} />
        </Section>
      )}
      {layer.type === 'image' && (
        <Section title="Imagem">
          <input className="h-8 rounded-md border border-line bg-ground px-2 text-sm text-white disabled:opacity-50" aria-label="Imagem"
            placeholder="Caminho ou URL da imagem" value={layer.url ?? ''} disabled={readOnly} onChange={(event) => onChange({ url: event.target.value })} />
          <ChoiceField label="Ajuste" value={layer.objectFit ?? 'contain'} options={IMAGE_FITS} disabled={readOnly} onChange={(objectFit) => onChange({ objectFit })} />
        </Section>
      )}
      {layer.type === 'slide' && (
        <Section title="Conteúdo do slide">
          <p className="text-xs text-white/55">Letra, versículo ou mídia atual, com fonte, cor, alinhamento e transição do tema da música.</p>
          <CheckField label="Mostrar referência bíblica" checked={layer.showReference === true} disabled={readOnly}
            onChange={(showReference) => onChange({ showReference })} />
        </Section>
      )}
    </div>
  );
}
