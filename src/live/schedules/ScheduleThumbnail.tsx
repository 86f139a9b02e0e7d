// The 16:9 picture of a theme with a few lines of text over it, shared by the welcome screen's
// schedule cards and the theme gallery's cards. The background is the theme's (thumbnailBackground);
// a picture, video or effect still loads only once the card comes near the viewport, and a video
// loads no more than its first frame. Sizes are in percent of the card's width (container units),
// so a card of any size shows the same composition.
import { useRef, type CSSProperties, type ReactNode } from 'react';
import { Icon } from '../../lib/ui/Icon';
import { useSeenOnce } from '../../lib/useSeenOnce';
import type { Schedule } from '../../model/records';
import type { Theme } from '../../model/theme';
import { ShaderStill } from '../../render/ShaderStill';
import { thumbnailBackground } from './thumbnailBackground';
import { thumbnailText } from './welcomeDerivations';

const COVER = { position: 'absolute', inset: 0, width: '100%', height: '100%', objectFit: 'cover' } as const;

function Backdrop({ theme }: { theme: Partial<Theme> }) {
  const box = useRef<HTMLDivElement>(null);
  const seen = useSeenOnce(box);
  const background = thumbnailBackground(theme);
  let drawn: ReactNode = null;
  if (seen && background.kind === 'still') drawn = <ShaderStill shaderId={background.shaderId} />;
  else if (seen && background.kind === 'picture') drawn = <img src={background.address} alt="" draggable={false} decoding="async" style={{ ...COVER, opacity: background.opacity }} />;
  else if (seen && background.kind === 'video') drawn = <video src={background.address} preload="metadata" muted playsInline style={{ ...COVER, opacity: background.opacity }} />;
  return (
    <div ref={box} data-thumbnail-background={background.kind} className="absolute inset-0" style={{ background: background.fill }}>
      {drawn}
    </div>
  );
}

export interface ThemeThumbnailProps {
  theme: Partial<Theme>;
  /** Drawn centred in the theme's text colour and family; none shows `emptyIcon`. */
  lines?: readonly string[];
  /** The text size in percent of the card's width. */
  textSize?: number;
  /** More typography for the lines (the gallery follows the theme's weight, spacing, alignment). */
  textStyle?: CSSProperties;
  /** A line at the bottom left at 70 % opacity. */
  caption?: string;
  /** The Material Symbols glyph shown without lines; null for none. */
  emptyIcon?: string | null;
  iconSize?: number;
}

export function ThemeThumbnail({ theme, lines = [], textSize = 7, textStyle, caption, emptyIcon = 'calendar_month', iconSize = 32 }: ThemeThumbnailProps) {
  return (
    <div className="@container relative flex aspect-video w-full items-center justify-center overflow-hidden">
      <Backdrop theme={theme} />
      {lines.length > 0 ? (
        <p
          className="relative px-[6%] text-center leading-tight font-bold"
          style={{
            color: theme.textColor || '#FFFFFF',
            fontFamily: theme.fontFamily,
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

export interface ScheduleThumbnailProps {
  schedule: Schedule;
  /** The featured card: slightly smaller text, a larger icon and the item's title at the bottom left. */
  large?: boolean;
}

/** A schedule's card picture: its theme with the first lines of its first text slide. */
export function ScheduleThumbnail({ schedule, large = false }: ScheduleThumbnailProps) {
  const text = thumbnailText(schedule.songs);
  return (
    <ThemeThumbnail
      theme={schedule.theme}
      lines={text?.lines}
      textSize={large ? 6.5 : 7}
      iconSize={large ? 48 : 32}
      caption={large ? text?.title : undefined}
    />
  );
}
