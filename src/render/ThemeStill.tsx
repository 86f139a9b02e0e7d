// A theme's background as a still, covering its box: the animated background's preview picture,
// the first frame of its picture or video at the theme's opacity, else its colour (left out
// with `colour` false, as under a media slide). Thumbnails and gallery cards draw it; nothing
// here plays, and a video loads its metadata only.
import { memo } from 'react';
import type { Theme } from '../model/theme';
import { displayAddress, isVideoAddress } from './backgroundSource';
import { ShaderStill } from './ShaderStill';

const COVER = { position: 'absolute', inset: 0, width: '100%', height: '100%', objectFit: 'cover' } as const;

export const ThemeStill = memo(function ThemeStill({ theme, colour = true }: { theme: Theme; colour?: boolean }) {
  const opacity = typeof theme.backgroundImageOpacity === 'number' ? theme.backgroundImageOpacity : 1;
  if (theme.shaderId) return <ShaderStill shaderId={theme.shaderId} />;
  if (theme.backgroundImage) {
    const address = displayAddress(theme.backgroundImage);
    return isVideoAddress(address) || isVideoAddress(theme.backgroundImage)
      ? <video src={address} muted preload="metadata" playsInline style={{ ...COVER, opacity }} />
      : <img src={address} alt="" draggable={false} loading="lazy" style={{ ...COVER, opacity }} />;
  }
  return colour ? <div data-theme-colour="" style={{ ...COVER, background: theme.backgroundColor }} /> : null;
});
