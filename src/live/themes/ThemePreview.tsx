// A gallery card's 16:9 picture of a theme: its background as a still and two lines of sample
// lyric in its text colour, font, weight, spacing and placement, all measured in percent of the
// card's width so a card of any size shows the same. A card scrolled out of sight draws no
// background: its colour, picture, video frame or effect still comes once the card comes near.
import { useRef, type CSSProperties } from 'react';
import { useSeen } from '../../lib/ui/useSeen';
import type { Theme } from '../../model/theme';
import { fontWeightNumber } from '../../render/fontWeight';
import { fontStack } from '../../render/textStyle';
import { previewMetrics } from '../../render/themeGallery';
import { ThemeStill } from '../../render/ThemeStill';

const SAMPLE_LINES = ['Grande é o Senhor', 'e mui digno de louvor'];
const VERTICAL: Record<string, CSSProperties['justifyContent']> = { top: 'flex-start', bottom: 'flex-end' };
const SOFT_SHADOW = '0 2px 10px rgba(0, 0, 0, 0.45)';

export function ThemePreview({ theme }: { theme: Theme }) {
  const box = useRef<HTMLDivElement>(null);
  const seen = useSeen(box);
  const metrics = previewMetrics(theme);
  return (
    <div ref={box} data-testid="theme-preview" className="@container relative aspect-video w-full overflow-hidden bg-black">
      {seen && <ThemeStill theme={theme} />}
      <div
        className="absolute inset-0 flex flex-col"
        style={{ padding: `${metrics.paddingBlock}cqw ${metrics.paddingInline}cqw`, justifyContent: VERTICAL[String(theme.verticalAlign)] ?? 'center' }}
      >
        <p
          style={{
            color: theme.textColor,
            fontFamily: fontStack(theme.fontFamily),
            fontWeight: fontWeightNumber(theme.fontWeight),
            fontSize: `${metrics.fontSize}cqw`,
            lineHeight: metrics.lineHeight,
            letterSpacing: `${metrics.letterSpacing}cqw`,
            textAlign: theme.textAlign as CSSProperties['textAlign'],
            textShadow: SOFT_SHADOW,
          }}
        >
          {SAMPLE_LINES.map((line) => (
            <span key={line} className="block">{line}</span>
          ))}
        </p>
      </div>
    </div>
  );
}
