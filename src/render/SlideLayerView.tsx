// The slide layer: a padded column holding the slide content and, under it, the passage
// reference line. The column sits and aligns as the theme says; media fill the box unpadded.
import { useRef, type CSSProperties } from 'react';
import type { SlideValue } from '../model/slideValue';
import { SlideContent } from './SlideContent';
import { fontStack } from './textStyle';
import type { SlideLayer } from '../model/layoutTypes';
import type { Theme } from '../model/theme';
import { isMediaContent, type TokenContext } from './tokens';
import { lp, surfaceWidthPercent } from './units';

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

export function SlideLayerView({ layer, content, theme, context, isPreview, showControls }: SlideLayerViewProps) {
  const box = useRef<HTMLDivElement>(null);
  const media = content != null && isMediaContent(content);
  const reference = layer.showReference === true && !media ? context.referencia.trim() : '';

  // The room of the slide text: the box less its padding and less the reference line.
  const room = () => {
    const element = box.current;
    if (!element) return 0;
    const boxStyle = getComputedStyle(element);
    let height = element.clientHeight - pixels(boxStyle.paddingTop) - pixels(boxStyle.paddingBottom);
    // Queried rather than read from a ref: the text fits itself before its sibling's ref is set.
    const line = element.querySelector<HTMLElement>('[data-slide-reference]');
    if (line) height -= line.offsetHeight + pixels(getComputedStyle(line).marginTop);
    return height;
  };

  return (
    <div
      ref={box}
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
        room={room}
        roomKey={reference}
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
