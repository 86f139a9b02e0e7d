// The slide layer: a padded column holding the slide content and, under it, the passage
// reference line. The column sits and aligns as the theme says; media fill the box unpadded.
import type { CSSProperties } from 'react';
import type { SlideValue } from '../model/slideValue';
import { SlideContent } from './SlideContent';
import { fontStack } from './textStyle';
import type { SlideLayer } from '../model/layoutTypes';
import type { Theme } from '../model/theme';
import { isMediaContent, type TokenContext } from './tokens';
import { lp, surfaceWidthPercent } from './units';
import type { FitRoom } from './useFitFactor';

const VERTICAL: Record<string, CSSProperties['justifyContent']> = { top: 'flex-start', bottom: 'flex-end' };
const HORIZONTAL: Record<string, CSSProperties['alignItems']> = { left: 'flex-start', right: 'flex-end' };

export interface SlideLayerViewProps {
  layer: SlideLayer;
  content: SlideValue | null | undefined;
  theme: Theme;
  context: TokenContext;
  isPreview: boolean;
  showControls: boolean;
}

function pixels(value: string): number {
  const parsed = parseFloat(value);
  return Number.isFinite(parsed) ? parsed : 0;
}

// The room of the slide text: the layer's box less its padding and less the reference line, whose
// height follows its text and the theme's font and size.
const SLIDE_LAYER_ROOM: FitRoom = {
  box: (text) => text.closest<HTMLElement>('[data-slide-layer]'),
  height: (box) => {
    const boxStyle = getComputedStyle(box);
    let height = box.clientHeight - pixels(boxStyle.paddingTop) - pixels(boxStyle.paddingBottom);
    const line = box.querySelector<HTMLElement>('[data-slide-reference]');
    if (line) height -= line.offsetHeight + pixels(getComputedStyle(line).marginTop);
    return height;
  },
};

export function SlideLayerView({ layer, content, theme, context, isPreview, showControls }: SlideLayerViewProps) {
  const media = content != null && isMediaContent(content);
  const reference = layer.showReference === true && !media ? context.referencia.trim() : '';

  return (
    <div
      data-slide-layer=""
      style={{
        width: '100%',
        height: '100%',
        boxSizing: 'border-box',
        padding: media ? 0 : surfaceWidthPercent(4),
        display: 'flex',
        flexDirection: 'column',
        justifyContent: VERTICAL[String(theme.verticalAlign)] ?? 'center',
        alignItems: HORIZONTAL[String(theme.textAlign)] ?? 'center',
        overflow: 'hidden',
      }}
    >
      <SlideContent
        content={content}
        theme={theme}
        isPreview={isPreview}
        autoPlay
        showControls={showControls}
        context={context}
        room={SLIDE_LAYER_ROOM}
        roomKey={reference === '' ? '' : [reference, theme.fontSize, theme.fontFamily].join('\u0000')}
      />
      {reference !== '' && (
        <div
          data-slide-reference=""
          style={{
            flex: 'none',
            marginTop: surfaceWidthPercent(2),
            fontFamily: fontStack(theme.fontFamily),
            fontWeight: 500,
            fontSize: lp(theme.fontSize * 0.6),
            color: theme.textColor,
            textAlign: theme.textAlign === 'left' || theme.textAlign === 'right' ? theme.textAlign : 'center',
            opacity: 0.8,
          }}
        >
          {reference}
        </div>
      )}
    </div>
  );
}
