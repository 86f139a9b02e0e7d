// The background of a surface: nothing, a solid colour, or the theme's background (its colour,
// or black under an animated background, picture or video). In "live" mode a background video
// obeys the operator's background-video controls and keeps in step with the clock of the video
// on the air (see BackgroundVideo).
import { AnimatedBackground } from './AnimatedBackground';
import { backgroundMediaOf, displayAddress, hasFinalAddress } from './backgroundSource';
import { useMediaResolver } from './useMediaAddress';
import type { BackgroundVideoState, LayoutBackground, RenderMode } from '../model/layoutTypes';
import { BackgroundVideo, COVER } from './BackgroundVideo';
import { ShaderStill } from './ShaderStill';
import type { BgVideoClock } from './videoClock';
import type { Theme } from '../model/theme';

export interface BackgroundLayerProps {
  background: LayoutBackground | undefined;
  theme: Theme;
  mode: RenderMode;
  bgVideoState?: BackgroundVideoState | null;
  bgVideoClock?: BgVideoClock | null;
}

export function BackgroundLayer({ background, theme, mode, bgVideoState, bgVideoClock }: BackgroundLayerProps) {
  useMediaResolver();
  const source = background?.source;
  if (source === 'none') return null;
  if (source === 'color') {
    return <div data-background="color" style={{ position: 'absolute', inset: 0, background: background?.color }} />;
  }

  const shaderId = typeof theme.shaderId === 'string' && theme.shaderId !== '' ? theme.shaderId : null;
  const media = backgroundMediaOf(theme);
  const opacity = typeof theme.backgroundImageOpacity === 'number' ? theme.backgroundImageOpacity : 1;
  const fill = shaderId || media ? '#000000' : theme.backgroundColor;

  let drawn = null;
  if (shaderId && mode === 'thumb') {
    drawn = <ShaderStill key={shaderId} shaderId={shaderId} />;
  } else if (shaderId) {
    const input = media ? displayAddress(media.path) : null;
    drawn = <AnimatedBackground key={`${shaderId}\u0000${input ?? ''}`} shaderId={shaderId} params={theme.shaderProps} picture={input} />;
  } else if (media) {
    const address = displayAddress(media.path);
    if (media.kind === 'picture') {
      drawn = <img src={address} alt="" draggable={false} style={{ ...COVER, opacity }} />;
    } else if (hasFinalAddress(media.path)) {
      // Never on a raw path: it fails to load, and the element made again on the real address
      // would restart the clip on the air.
      drawn = <BackgroundVideo key={address} address={address} opacity={opacity} live={mode === 'live'} state={bgVideoState} clock={bgVideoClock} />;
    }
  }

  return (
    <div data-background="theme" style={{ position: 'absolute', inset: 0, background: fill }}>
      {drawn}
    </div>
  );
}
