// The Theme record: the look of what is projected. Themes arrive from the local store, the
// cloud, schedule files and other devices, so every read goes through normaliseTheme, which
// completes missing or malformed fields from the defaults and keeps unknown fields untouched.
// Pure functions; callers pass the current time.
import { isRecord } from '../lib/isRecord';

export type FontWeightName = 'Light' | 'Regular' | 'Medium' | 'SemiBold' | 'Bold' | 'Black';
export type TextAlign = 'left' | 'center' | 'right';
export type VerticalAlign = 'top' | 'center' | 'bottom';
export type TransitionType = 'none' | 'fade' | 'slide' | 'zoom';

/** Parameters of an animated background, by name (colours, numbers, words, switches). */
export type ShaderProps = Record<string, string | number | boolean>;

export interface Theme {
  backgroundColor: string;
  textColor: string;
  fontFamily: string;
  /** Usually a FontWeightName; stored data may hold other names, which the renderer maps. */
  fontWeight: string;
  fontSize: number;
  lineHeight: number;
  letterSpacing: number;
  textAlign: TextAlign | string;
  verticalAlign: VerticalAlign | string;
  aspectRatio: string;
  linesPerSlide: number;
  transitionType: TransitionType | string;
  shaderId?: string | null;
  shaderProps: ShaderProps;
  backgroundImage?: string | null;
  backgroundImageOpacity: number;
  /** Epoch milliseconds of the last change made through the style controls. */
  clientUpdatedAt?: number;
}

/** What an item or song carries for itself: any subset of a theme. */
export type ThemeOverrides = Partial<Theme>;

export const THEME_FONTS = ['Inter', 'SUSE', 'Geist', 'Roboto', 'Open Sans', 'Montserrat', 'Lato', 'Poppins'] as const;
export const THEME_WEIGHTS: readonly FontWeightName[] = ['Light', 'Regular', 'Medium', 'SemiBold', 'Bold', 'Black'];
export const ASPECT_RATIOS = ['16:9', '4:3', '1:1', '9:16', '21:9'] as const;

export const DEFAULT_THEME: Readonly<Theme> = Object.freeze({
  backgroundColor: '#000000',
  textColor: '#FFFFFF',
  fontFamily: 'Inter',
  fontWeight: 'Bold',
  fontSize: 48,
  lineHeight: 120,
  letterSpacing: 0,
  textAlign: 'center',
  verticalAlign: 'center',
  aspectRatio: '16:9',
  linesPerSlide: 4,
  transitionType: 'fade',
  shaderProps: Object.freeze({}) as ShaderProps,
  backgroundImageOpacity: 1,
});

/** A fresh, mutable default theme. */
export function defaultTheme(): Theme {
  return { ...DEFAULT_THEME, shaderProps: {} };
}

/** "meshGradient" and "godRays" as stored by older versions are "mesh-gradient" and "god-rays". */
export function normaliseShaderId(id: string): string {
  return id.replace(/([a-z0-9])([A-Z])/g, '$1-$2').toLowerCase();
}

const isText = (value: unknown): value is string => typeof value === 'string';
const isNumber = (value: unknown): value is number => typeof value === 'number' && Number.isFinite(value);
const isLineCount = (value: unknown): value is number => isNumber(value) && Number.isInteger(value) && value >= 1;
const isOpacity = (value: unknown): value is number => isNumber(value) && value >= 0 && value <= 1;
const isTextOrNull = (value: unknown): value is string | null => value === null || isText(value);

// Field checks for the known fields; a value that fails keeps the default (or stays absent).
const FIELD_CHECKS: Record<keyof Theme, (value: unknown) => boolean> = {
  backgroundColor: isText,
  textColor: isText,
  fontFamily: isText,
  fontWeight: isText,
  fontSize: isNumber,
  lineHeight: isNumber,
  letterSpacing: isNumber,
  textAlign: isText,
  verticalAlign: isText,
  aspectRatio: isText,
  linesPerSlide: isLineCount,
  transitionType: isText,
  shaderId: isTextOrNull,
  shaderProps: isRecord,
  backgroundImage: isTextOrNull,
  backgroundImageOpacity: isOpacity,
  clientUpdatedAt: isNumber,
};

/** The defaults overlaid by every usable field of the given theme; anything else gives defaults. */
export function normaliseTheme(theme?: unknown): Theme {
  const normalised: Record<string, unknown> = { ...defaultTheme() };
  if (!isRecord(theme)) return normalised as unknown as Theme;
  for (const [field, value] of Object.entries(theme)) {
    const check = FIELD_CHECKS[field as keyof Theme] as ((value: unknown) => boolean) | undefined;
    if (check === undefined ? value !== undefined : check(value)) normalised[field] = value;
  }
  if (typeof normalised.shaderId === 'string') normalised.shaderId = normaliseShaderId(normalised.shaderId);
  if (isRecord(theme.shaderProps)) normalised.shaderProps = { ...theme.shaderProps };
  return normalised as unknown as Theme;
}

/** The working theme overlaid by every field the item's own theme sets. */
export function effectiveTheme(
  item: { theme?: ThemeOverrides | null } | null | undefined,
  workingTheme: Theme,
): Theme {
  const own = item?.theme;
  if (!isRecord(own)) return workingTheme;
  const overlay = Object.fromEntries(Object.entries(own).filter(([, value]) => value !== undefined));
  return { ...workingTheme, ...overlay };
}

/**
 * A picture and an animated background never run together: the picture wins. The cleared side
 * is written as null (and empty parameters) so that applying the theme over another one clears
 * it there too.
 */
export function withExclusiveBackground<T extends ThemeOverrides>(theme: T): T {
  const copy: ThemeOverrides = { ...theme };
  if (copy.backgroundImage) {
    copy.shaderId = null;
    copy.shaderProps = {};
  } else {
    copy.backgroundImage = null;
    if (!copy.shaderId) {
      copy.shaderId = null;
      copy.shaderProps = {};
    }
  }
  return copy as T;
}

/** A theme made by the style controls: exclusive background and the time of the change. */
export function stampStyledTheme<T extends ThemeOverrides>(theme: T, now: number): T {
  return { ...withExclusiveBackground(theme), clientUpdatedAt: now };
}

/** One choice of the background picker ("Cores", "Mídia", "Shaders" and the effect editor). */
export type BackgroundChoice =
  | { kind: 'color'; color: string }
  /** An effect with its parameters: its defaults from a tile, the edited values from "APLICAR". */
  | { kind: 'animated'; shaderId: string; props: ShaderProps }
  /** "Vazio". */
  | { kind: 'removeAnimated' }
  /** A picture or video: its full path, else its address. */
  | { kind: 'picture'; url: string }
  /** "Remover Fundo". */
  | { kind: 'removePicture' }
  | { kind: 'opacity'; opacity: number };

/**
 * A theme's background after one choice of the picker. The sides a choice clears are written as
 * null (and empty parameters) so that the result, laid over another theme, clears them there too.
 */
export function applyBackgroundChoice<T extends ThemeOverrides>(theme: T, choice: BackgroundChoice): T {
  switch (choice.kind) {
    case 'color':
      return { ...theme, backgroundColor: choice.color, backgroundImage: null, shaderId: null, shaderProps: {} };
    case 'animated':
      return { ...theme, shaderId: choice.shaderId, shaderProps: { ...choice.props }, backgroundImage: null };
    case 'removeAnimated':
      return { ...theme, shaderId: null, shaderProps: {} };
    case 'picture':
      return { ...theme, backgroundImage: choice.url, shaderId: null, shaderProps: {} };
    case 'removePicture':
      return { ...theme, backgroundImage: null };
    case 'opacity':
      return { ...theme, backgroundImageOpacity: Math.min(1, Math.max(0, choice.opacity)) };
  }
}
