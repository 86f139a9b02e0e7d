// "PRÉ-VISUALIZAÇÃO EM TEMPO REAL": the theme being edited as it will look, in a 16:9 box up to
// 760 px wide. The background is the renderer's own (a running effect, a looping muted video, a
// picture at the theme's opacity, or the colour); the two sample lines stay at 32 px whatever the
// theme's size, which the corner caption states instead.
import type { CSSProperties } from 'react';
import type { Theme } from '../../model/theme';
import { BackgroundLayer } from '../../render/BackgroundLayer';
import { fontWeightNumber } from '../../render/fontWeight';
import { fontStack } from '../../render/textStyle';

const SAMPLE_LINES = ['Grande é o Senhor', 'e mui digno de louvor'];
const SAMPLE_SIZE_PX = 32;
const THEME_BACKGROUND = { source: 'theme' } as const;
const JUSTIFY: Record<string, CSSProperties['justifyContent']> = { top: 'flex-start', bottom: 'flex-end' };

export function ThemeEditorPreview({ theme }: { theme: Theme }) {
  return (
    <div data-testid="theme-editor-preview" className="relative aspect-video w-full max-w-[760px] overflow-hidden rounded-xl border border-line bg-black">
      <BackgroundLayer background={THEME_BACKGROUND} theme={theme} mode="preview" />
      <div className="absolute inset-0 flex flex-col p-8" style={{ justifyContent: JUSTIFY[String(theme.verticalAlign)] ?? 'center' }}>
        <p
          style={{
            color: theme.textColor,
            fontFamily: fontStack(theme.fontFamily),
            fontWeight: fontWeightNumber(theme.fontWeight),
            fontSize: SAMPLE_SIZE_PX,
            lineHeight: theme.lineHeight / 100,
            letterSpacing: `${theme.letterSpacing}px`,
            textAlign: theme.textAlign as CSSProperties['textAlign'],
            textShadow: '0 2px 12px rgba(0, 0, 0, 0.8)',
          }}
        >
          {SAMPLE_LINES.map((line) => (
            <span key={line} className="block">{line}</span>
          ))}
        </p>
      </div>
      <span className="absolute right-3 bottom-2 rounded bg-black/50 px-2 py-0.5 text-[11px] text-white/80">
        {`${theme.fontFamily} • ${theme.fontSize}px • ${theme.fontWeight}`}
      </span>
    </div>
  );
}
