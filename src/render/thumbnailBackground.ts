// What a theme thumbnail draws behind its text: the still of the animated background, else the
// background picture or video (its first frame) at the picture opacity, else the colour alone.
// As on the outputs, a still or picture stands on black, so the thumbnail shows what is projected.
import { backgroundMediaOf, displayAddress } from './backgroundSource';
import type { Theme } from '../model/theme';

export type ThumbnailBackground =
  | { kind: 'colour'; fill: string }
  | { kind: 'still'; fill: string; shaderId: string }
  | { kind: 'picture' | 'video'; fill: string; address: string; opacity: number };

const UNDER_PICTURE = '#000000';
const NO_COLOUR = '#000';

const text = (value: unknown): string | null => (typeof value === 'string' && value.trim() !== '' ? value : null);

function opacityOf(value: unknown): number {
  return typeof value === 'number' && Number.isFinite(value) ? Math.min(1, Math.max(0, value)) : 1;
}

export function thumbnailBackground(theme: Partial<Theme>): ThumbnailBackground {
  const shaderId = text(theme.shaderId);
  if (shaderId) return { kind: 'still', fill: UNDER_PICTURE, shaderId };
  const media = backgroundMediaOf(theme);
  if (media) return { kind: media.kind, fill: UNDER_PICTURE, address: displayAddress(media.path), opacity: opacityOf(theme.backgroundImageOpacity) };
  return { kind: 'colour', fill: text(theme.backgroundColor) ?? NO_COLOUR };
}
