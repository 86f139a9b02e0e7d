// A gallery card's 16:9 picture of a theme: two lines of sample lyric in its text colour, font,
// weight, spacing and placement over its background, all measured in percent of the card's width
// so a card of any size shows the same. The welcome screen's cards draw the same thumbnail.
import type { CSSProperties } from 'react';
import type { Theme } from '../../model/theme';
import { fontWeightNumber } from '../../render/fontWeight';
import { previewMetrics } from '../../render/themeGallery';
import { ThemeThumbnail } from '../../render/ThemeThumbnail';

const SAMPLE_LINES = ['Grande é o Senhor', 'e mui digno de louvor'];
const VERTICAL: Record<string, CSSProperties['alignSelf']> = { top: 'flex-start', bottom: 'flex-end' };
const SOFT_SHADOW = '0 2px 10px rgba(0, 0, 0, 0.45)';

export function ThemePreview({ theme }: { theme: Theme }) {
  const metrics = previewMetrics(theme);
  return (
    <div data-testid="theme-preview" className="bg-black">
      <ThemeThumbnail
        theme={theme}
        lines={SAMPLE_LINES}
        textSize={metrics.fontSize}
        emptyIcon={null}
        textStyle={{
          width: '100%',
          alignSelf: VERTICAL[String(theme.verticalAlign)] ?? 'center',
          padding: `${metrics.paddingBlock}cqw ${metrics.paddingInline}cqw`,
          fontWeight: fontWeightNumber(theme.fontWeight),
          lineHeight: metrics.lineHeight,
          letterSpacing: `${metrics.letterSpacing}cqw`,
          textAlign: theme.textAlign as CSSProperties['textAlign'],
          textShadow: SOFT_SHADOW,
        }}
      />
    </div>
  );
}
