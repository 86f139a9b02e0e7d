// A text or clock layer: a clipping column box holding the layer's text with tokens filled,
// separators tidied and capitals when asked, drawn in the effective style; shrunk to fit its box
// when the layer asks for it.
import { memo, useRef, type CSSProperties } from 'react';
import type { ClockLayer, TextLayer } from '../model/layoutTypes';
import type { Theme } from '../model/theme';
import { layerText, type TokenContext } from './tokens';
import { fontStack, resolveTextStyle, TEXT_SHADOW } from './textStyle';
import { lp } from './units';
import { useFitFactor, type FitRoom } from './useFitFactor';

const JUSTIFY: Record<string, CSSProperties['justifyContent']> = { top: 'flex-start', bottom: 'flex-end' };

function clockText(layer: ClockLayer, context: TokenContext): string {
  if (layer.format === 'date') return context.data;
  if (layer.format === 'both') return `${context.data} ${context.hora}`;
  return context.hora;
}

// The room is the layer's whole box, its padding included.
const LAYER_BOX_ROOM: FitRoom = {
  box: (text) => text.parentElement,
  height: (box) => box.clientHeight,
};

export function TextLayerView({ layer, theme, context }: { layer: TextLayer | ClockLayer; theme: Theme; context: TokenContext }) {
  const text = layer.type === 'clock'
    ? clockText(layer, context)
    : layerText(String(layer.text ?? ''), context, layer.uppercase === true);
  return <DrawnText layer={layer} theme={theme} text={text} />;
}

// The tokens change with every slide while most layers' texts (a title, a footer) do not: only
// the layers whose text changed are drawn again.
const DrawnText = memo(function DrawnText({ layer, theme, text }: { layer: TextLayer | ClockLayer; theme: Theme; text: string }) {
  const textElement = useRef<HTMLDivElement>(null);
  const style = resolveTextStyle(layer.style, theme, layer.inheritTheme === true);
  const { factor, hidden } = useFitFactor({
    enabled: layer.autoFit === true,
    key: [text, style.fontSize, style.lineHeight, style.fontFamily, style.letterSpacing, style.fontWeight].join('\u0000'),
    roomKey: '',
    text: textElement,
    room: LAYER_BOX_ROOM,
    baseSize: style.fontSize,
    lineHeightPercent: style.lineHeight,
    font: { family: fontStack(style.fontFamily), weight: style.fontWeight, letterSpacing: style.letterSpacing },
  });
  const padding = typeof layer.boxPadding === 'number' && layer.boxPadding > 0 ? lp(layer.boxPadding) : undefined;

  return (
    <div
      style={{
        width: '100%',
        height: '100%',
        display: 'flex',
        flexDirection: 'column',
        justifyContent: JUSTIFY[String(layer.verticalAlign)] ?? 'center',
        overflow: 'hidden',
        boxSizing: 'border-box',
        background: layer.boxBackground || undefined,
        padding,
      }}
    >
      <div
        ref={textElement}
        data-layer-text=""
        style={{
          flex: 'none',
          whiteSpace: 'pre-wrap',
          overflowWrap: 'normal',
          fontFamily: fontStack(style.fontFamily),
          fontWeight: style.fontWeight,
          fontSize: lp(style.fontSize * factor),
          color: style.color,
          textAlign: style.textAlign,
          lineHeight: style.lineHeight / 100,
          letterSpacing: lp(style.letterSpacing),
          textShadow: style.textShadow ? TEXT_SHADOW : undefined,
          // The outline is painted under the fill, so only its outer half shows around each glyph.
          WebkitTextStroke: style.strokeWidth > 0 ? `${lp(style.strokeWidth)} ${style.strokeColor}` : undefined,
          paintOrder: style.strokeWidth > 0 ? 'stroke fill' : undefined,
          visibility: hidden ? 'hidden' : undefined,
        }}
      >
        {text}
      </div>
    </div>
  );
});
