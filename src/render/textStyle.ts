// The effective text style of a text or clock layer: the theme's typography when the layer
// inherits it, then every field the layer's own style sets; absent fields take the documented
// fallbacks. Pure.
import { fontWeightNumber } from './fontWeight';
import type { LayerStyle } from '../model/layoutTypes';
import type { Theme } from '../model/theme';

export interface ResolvedTextStyle {
  fontFamily: string;
  fontWeight: number;
  fontSize: number;
  color: string;
  textAlign: 'left' | 'center' | 'right';
  lineHeight: number;
  letterSpacing: number;
  textShadow: boolean;
  strokeColor: string;
  strokeWidth: number;
}

export const INTERFACE_FONT = 'Inter';

function fromTheme(theme: Theme): LayerStyle {
  return {
    fontFamily: theme.fontFamily,
    fontWeight: theme.fontWeight,
    fontSize: theme.fontSize,
    color: theme.textColor,
    textAlign: theme.textAlign,
    lineHeight: theme.lineHeight,
    letterSpacing: theme.letterSpacing,
  };
}

// A cleared field ("" or null from the editor) keeps what is inherited.
function present(style: LayerStyle | undefined): LayerStyle {
  if (!style || typeof style !== 'object') return {};
  return Object.fromEntries(
    Object.entries(style).filter(([, value]) => value !== undefined && value !== null && value !== ''),
  ) as LayerStyle;
}

const number = (value: unknown, fallback: number) =>
  typeof value === 'number' && Number.isFinite(value) ? value : fallback;

export function alignment(value: unknown, fallback: 'left' | 'center' | 'right'): 'left' | 'center' | 'right' {
  return value === 'left' || value === 'center' || value === 'right' ? value : fallback;
}

export function resolveTextStyle(style: LayerStyle | undefined, theme: Theme, inheritTheme: boolean): ResolvedTextStyle {
  const merged: LayerStyle = { ...(inheritTheme ? present(fromTheme(theme)) : {}), ...present(style) };
  return {
    fontFamily: typeof merged.fontFamily === 'string' ? merged.fontFamily : INTERFACE_FONT,
    fontWeight: fontWeightNumber(merged.fontWeight),
    fontSize: number(merged.fontSize, 48),
    color: typeof merged.color === 'string' ? merged.color : '#ffffff',
    textAlign: alignment(merged.textAlign, 'left'),
    lineHeight: number(merged.lineHeight, 120),
    letterSpacing: number(merged.letterSpacing, 0),
    textShadow: merged.textShadow === true,
    strokeColor: typeof merged.strokeColor === 'string' ? merged.strokeColor : '#000000',
    strokeWidth: number(merged.strokeWidth, 0),
  };
}

/** A CSS font stack: the named family first, then the interface font and a generic. */
export function fontStack(family: string): string {
  const quoted = `"${family.replace(/"/g, '')}"`;
  return family === INTERFACE_FONT ? `${quoted}, sans-serif` : `${quoted}, "${INTERFACE_FONT}", sans-serif`;
}

/**
 * The fixed drop shadow, in real screen pixels: 30 % black, 1 px right and down, blurred 2 px.
 * The blur is drawn as nine sharp copies at the pixels around that offset, each as strong as a
 * Gaussian blur of σ = 1 px (what a 2 px blur means in CSS) weighs its pixel. A sharp shadow is one
 * more plain drawing of the glyphs, while a blurred one is a blur of the whole text run on every
 * paint: a full-screen output painted on the CPU spent most of each fade frame on it. Side by side
 * the two differ by at most 5 of 255 levels in any pixel.
 */
export const TEXT_SHADOW = shadowOfTaps(0.3, 1);

function shadowOfTaps(alpha: number, sigma: number): string {
  const taps = [-1, 0, 1].flatMap((dx) => [-1, 0, 1].map((dy) => ({ dx, dy, weight: Math.exp(-(dx * dx + dy * dy) / (2 * sigma * sigma)) })));
  const total = taps.reduce((sum, tap) => sum + tap.weight, 0);
  return taps.map(({ dx, dy, weight }) => `${1 + dx}px ${1 + dy}px 0 rgba(0, 0, 0, ${((alpha * weight) / total).toFixed(4)})`).join(', ');
}
