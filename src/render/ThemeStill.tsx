// A theme's background as a still, covering its box: the animated background's preview picture,
// the first frame of its picture or video at the theme's opacity, else its colour (left out
// with `colour` false, as under a media slide). Thumbnails and gallery cards draw it; nothing
// here plays, and a video loads its metadata only.
import { memo } from 'react';
import type { Theme } from '../model/theme';
import { ShaderStill } from './ShaderStill';
import { thumbnailBackground } from './thumbnailBackground';
import { useMediaResolver } from './useMediaAddress';

const COVER = { position: 'absolute', inset: 0, width: '100%', height: '100%', objectFit: 'cover' } as const;

export const ThemeStill = memo(function ThemeStill({ theme, colour = true }: { theme: Partial<Theme>; colour?: boolean }) {
  // A local picture drawn before the host's address prefix arrived is drawn again once it has.
  useMediaResolver();
  const background = thumbnailBackground(theme);
  switch (background.kind) {
    case 'still':
      return <ShaderStill shaderId={background.shaderId} />;
    case 'picture':
      return <img src={background.address} alt="" draggable={false} loading="lazy" decoding="async" style={{ ...COVER, opacity: background.opacity }} />;
    case 'video':
      return <video src={background.address} muted preload="metadata" playsInline style={{ ...COVER, opacity: background.opacity }} />;
    default:
      return colour ? <div data-theme-colour="" style={{ ...COVER, background: background.fill }} /> : null;
  }
});
