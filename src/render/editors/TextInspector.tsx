// "Texto": the text or clock, its font, colour, outline, alignment, options and text box.
import { useRef } from 'react';
import { Button } from '../../lib/ui/Button';
import type { ClockLayer, LayerStyle, TextLayer } from '../../model/layoutTypes';
import { TOKENS } from '../tokens';
import { FIELD_FLOORS, styleWithChoice, withTokenInserted } from './editorFields';
import { CheckField, ChoiceField, ColourField, NumberField } from './InspectorFields';
import { CLOCK_FORMATS, LAYER_FONTS, LAYER_WEIGHTS } from './inspectorChoices';
import { InspectorSection as Section } from './ShapeInspector';

export interface TextInspectorProps {
  layer: TextLayer | ClockLayer;
  readOnly: boolean;
  onChange: (patch: Partial<TextLayer> & Partial<ClockLayer>) => void;
}

const WEIGHTS = [{ value: '', label: 'Peso padrão' }, ...LAYER_WEIGHTS.map((weight) => ({ value: weight, label: weight }))];
const ALIGN = [{ value: 'left', label: 'Esquerda' }, { value: 'center', label: 'Centro' }, { value: 'right', label: 'Direita' }];
const VERTICAL = [{ value: 'top', label: 'Topo' }, { value: 'center', label: 'Meio' }, { value: 'bottom', label: 'Base' }];

export function TextInspector({ layer, readOnly, onChange }: TextInspectorProps) {
  const text = useRef<HTMLTextAreaElement>(null);
  const style = layer.style ?? {};
  const setStyle = (patch: LayerStyle) => onChange({ style: { ...style, ...patch } });
  const inheriting = layer.type === 'text' && layer.inheritTheme === true;
  const fonts = [{ value: '', label: inheriting ? 'Do tema' : 'Padrão' }, ...LAYER_FONTS.map((font) => ({ value: font, label: font }))];

  const insert = (token: string) => {
    const field = text.current;
    if (!field || layer.type !== 'text') return;
    const next = withTokenInserted(layer.text ?? '', field.selectionStart, field.selectionEnd, token);
    onChange({ text: next.text });
    requestAnimationFrame(() => {
      field.focus();
      field.setSelectionRange(next.cursor, next.cursor);
    });
  };

  return (
    <div className="flex flex-col gap-3">
      {layer.type === 'text' ? (
        <Section title="Texto">
          <textarea ref={text} rows={3} aria-label="Texto" value={layer.text ?? ''} disabled={readOnly}
            className="resize-y rounded-md border border-line bg-ground p-2 font-mono text-sm text-white disabled:opacity-50"
            onChange={(event) => onChange({ text: event.target.value })} />
          <div className="flex flex-wrap gap-1">
            {TOKENS.map((token) => (
              <Button key={token.name} variant="ghost" title={token.description} disabled={readOnly}
                onMouseDown={(event) => event.preventDefault()} onClick={() => insert(token.name)}>
                {token.label}
              </Button>
            ))}
          </div>
        </Section>
      ) : (
        <ChoiceField label="Relógio" value={layer.format ?? 'time'} options={CLOCK_FORMATS} disabled={readOnly} onChange={(format) => onChange({ format })} />
      )}
      <Section title="Fonte">
        {layer.type === 'text' && (
          <CheckField label="Herdar fonte e cor do tema da música" checked={inheriting} disabled={readOnly}
            onChange={(inheritTheme) => onChange({ inheritTheme })} />
        )}
        <ChoiceField label="Fonte" value={style.fontFamily ?? ''} options={fonts} disabled={readOnly}
          onChange={(value) => onChange({ style: styleWithChoice(style, 'fontFamily', value) })} />
        <ChoiceField label="Peso" value={style.fontWeight === undefined ? '' : String(style.fontWeight)} options={WEIGHTS} disabled={readOnly}
          onChange={(value) => onChange({ style: styleWithChoice(style, 'fontWeight', value) })} />
        <div className="grid grid-cols-3 gap-2">
          <NumberField label="Tamanho" value={style.fontSize} floor={FIELD_FLOORS.fontSize} disabled={readOnly} onCommit={(fontSize) => setStyle({ fontSize })} />
          <NumberField label="Entrelinha (%)" value={style.lineHeight} disabled={readOnly} onCommit={(lineHeight) => setStyle({ lineHeight })} />
          <NumberField label="Espaço" value={style.letterSpacing} step={0.5} disabled={readOnly} onCommit={(letterSpacing) => setStyle({ letterSpacing })} />
        </div>
        <p className="text-[11px] text-white/45">Tamanho em px numa tela de 1920 de largura.</p>
      </Section>
      <Section title="Cor">
        <ColourField label="Cor do texto" value={style.color} disabled={readOnly} onCommit={(color) => setStyle({ color })} />
        <ColourField label="Contorno da letra" value={style.strokeColor} fallback="#000000" disabled={readOnly} onCommit={(strokeColor) => setStyle({ strokeColor })} />
        <NumberField label="Espessura (px, 0 = sem contorno)" value={style.strokeWidth ?? 0} floor={FIELD_FLOORS.strokeWidth} disabled={readOnly}
          onCommit={(strokeWidth) => setStyle({ strokeWidth })} />
      </Section>
      <Section title="Alinhamento">
        <ChoiceField label="Horizontal" value={style.textAlign ?? 'left'} options={ALIGN} disabled={readOnly} onChange={(textAlign) => setStyle({ textAlign })} />
        {layer.type === 'text' && (
          <ChoiceField label="Vertical" value={layer.verticalAlign ?? 'center'} options={VERTICAL} disabled={readOnly}
            onChange={(verticalAlign) => onChange({ verticalAlign })} />
        )}
      </Section>
      <Section title="Opções">
        {layer.type === 'text' && (
          <>
            <CheckField label="Reduzir fonte se não couber" checked={layer.autoFit === true} disabled={readOnly} onChange={(autoFit) => onChange({ autoFit })} />
            <CheckField label="MAIÚSCULAS" checked={layer.uppercase === true} disabled={readOnly} onChange={(uppercase) => onChange({ uppercase })} />
          </>
        )}
        <CheckField label="Sombra" checked={style.textShadow === true} disabled={readOnly} onChange={(textShadow) => setStyle({ textShadow })} />
      </Section>
      {layer.type === 'text' && (
        <Section title="Caixa do texto">
          <ColourField label="Cor da caixa" value={layer.boxBackground} disabled={readOnly} onCommit={(boxBackground) => onChange({ boxBackground })} />
          <NumberField label="Margem interna (px)" value={layer.boxPadding ?? 0} floor={FIELD_FLOORS.boxPadding} disabled={readOnly}
            onCommit={(boxPadding) => onChange({ boxPadding })} />
        </Section>
      )}
    </div>
  );
}
