// The picture of one thumbnail: the theme's background as a still (the animated background's
// preview picture, the first frame of a picture or video at the theme's opacity, else its colour;
// a media slide gets no colour), and on top the slide content alone, in preview form and never
// playing by itself. Its box is a size container so layout pixels scale with the thumbnail.
import { memo, useMemo, type CSSProperties } from 'react';
import { isDesignSlide, isMediaSlide, type SlideValue } from '../../model/slideValue';
import type { Theme } from '../../model/theme';
import { displayAddress, isVideoAddress } from '../../render/backgroundSource';
import { useMediaResolver } from '../../render/useMediaAddress';
import { ShaderStill } from '../../render/ShaderStill';
import { SlideContent } from '../../render/SlideContent';
import { contextFromItem, type TokenItem } from '../../render/tokens';
import { LAYOUT_PIXEL_VAR, layoutPixelDefinition } from '../../render/units';
import { useClock } from '../../render/useClock';

const COVER = { position: 'absolute', inset: 0, width: '100%', height: '100%', objectFit: 'cover' } as const;
const SURFACE: CSSProperties = {
  position: 'relative', width: '100%', height: '100%', overflow: 'hidden', containerType: 'size', background: '#000000',
  // A thumbnail's fit measures its own text: keep that layout inside the thumbnail.
  contain: 'strict',
  [LAYOUT_PIXEL_VAR as string]: layoutPixelDefinition('width'),
} as CSSProperties;
const VERTICAL: Record<string, CSSProperties['justifyContent']> = { top: 'flex-start', bottom: 'flex-end' };
const HORIZONTAL: Record<string, CSSProperties['alignItems']> = { left: 'flex-start', right: 'flex-end' };

const ThumbBackground = memo(function ThumbBackground({ theme, media }: { theme: Theme; media: boolean }) {
  useMediaResolver();
  const opacity = typeof theme.backgroundImageOpacity === 'number' ? theme.backgroundImageOpacity : 1;
  if (theme.shaderId) return <ShaderStill shaderId={theme.shaderId} />;
  if (theme.backgroundImage) {
    const address = displayAddress(theme.backgroundImage);
    return isVideoAddress(address) || isVideoAddress(theme.backgroundImage)
      ? <video src={address} muted preload="metadata" playsInline style={{ ...COVER, opacity }} />
      : <img src={address} alt="" draggable={false} loading="lazy" style={{ ...COVER, opacity }} />;
  }
  return media ? null : <div style={{ ...COVER, background: theme.backgroundColor }} />;
});

/** Only a slide whose text may hold a time token keeps a ticking clock. */
const mayShowTime = (slide: SlideValue): boolean => isDesignSlide(slide) || (typeof slide === 'string' && slide.includes('{{'));

export interface ThumbSurfaceProps {
  item: TokenItem;
  index: number;
  slide: SlideValue;
  theme: Theme;
}

export const ThumbSurface = memo(function ThumbSurface({ item, index, slide, theme }: ThumbSurfaceProps) {
  const now = useClock(mayShowTime(slide));
  const context = useMemo(() => contextFromItem(item, index, now), [item, index, now]);
  const media = isMediaSlide(slide);
  return (
    <div style={SURFACE}>
      <ThumbBackground theme={theme} media={media} />
      {/* The fitted text's room is the inner box, whose height leaves the padding out. */}
      <div style={{ position: 'absolute', inset: 0, padding: media ? 0 : '4cqw' }}>
        <div
          style={{
            width: '100%', height: '100%', display: 'flex', flexDirection: 'column', overflow: 'hidden',
            justifyContent: VERTICAL[String(theme.verticalAlign)] ?? 'center',
            alignItems: HORIZONTAL[String(theme.textAlign)] ?? 'center',
          }}
        >
          <SlideContent content={slide} theme={theme} isPreview autoPlay={false} context={context} />
        </div>
      </div>
    </div>
  );
});
