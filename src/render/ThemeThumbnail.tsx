// The 16:9 picture of a theme with a few lines of text over it, shared by the welcome screen's
// schedule cards and the theme gallery's cards. A picture, video or effect still loads only once
// the card comes near the viewport (until then the box shows the colour under it), and a video
// loads no more than its first frame. Sizes are in percent of the card's width (container
// units), so a card of any size shows the same composition.
import { useRef, type CSSProperties } from 'react';
import { Icon } from '../lib/ui/Icon';
import { useSeenOnce } from '../lib/useSeenOnce';
import type { Theme } from '../model/theme';
import { fontStack } from './textStyle';
import { ThemeStill } from './ThemeStill';
import { thumbnailBackground } from './thumbnailBackground';

function Backdrop({ theme }: { theme: Partial<Theme> }) {
  const box = useRef<HTMLDivElement>(null);
  const seen = useSeenOnce(box);
  const background = thumbnailBackground(theme);
  return (
    <div ref={box} data-thumbnail-background={background.kind} className="absolute inset-0" style={{ background: background.fill }}>
      {seen && background.kind !== 'colour' && <ThemeStill theme={theme} colour={false} />}
    </div>
  );
}

export interface ThemeThumbnailProps {
  theme: Partial<Theme>;
  /** Drawn centred in the theme's text colour and family; none shows `emptyIcon`. */
  lines?: readonly string[];
  /** The text size in percent of the card's width. */
  textSize?: number;
  /** More typography for the lines (the gallery follows the theme's weight, spacing, placement). */
  textStyle?: CSSProperties;
  /** A line at the bottom left at 70 % opacity. */
  caption?: string;
  /** The Material Symbols glyph shown without lines; null for none. */
  emptyIcon?: string | null;
  iconSize?: number;
}

export function ThemeThumbnail({ theme, lines = [], textSize = 7, textStyle, caption, emptyIcon = 'calendar_month', iconSize = 32 }: ThemeThumbnailProps) {
  return (
    <div data-testid="theme-thumbnail" className="@container relative flex aspect-video w-full items-center justify-center overflow-hidden">
      <Backdrop theme={theme} />
      {lines.length > 0 ? (
        <p
          className="relative px-[6%] text-center leading-tight font-bold"
          style={{
            color: theme.textColor || '#FFFFFF',
            fontFamily: theme.fontFamily ? fontStack(theme.fontFamily) : undefined,
            fontSize: `${textSize}cqw`,
            textShadow: '0 2px 8px rgba(0,0,0,0.6)',
            ...textStyle,
          }}
        >
          {lines.map((line, index) => (
            <span key={index} className="block">
              {line}
            </span>
          ))}
        </p>
      ) : (
        emptyIcon && <Icon name={emptyIcon} size={iconSize} className="relative text-white/25" />
      )}
      {caption && <span className="absolute bottom-2 left-3 text-xs text-white/70">{caption}</span>}
    </div>
  );
}
