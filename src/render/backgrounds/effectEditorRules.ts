// The rules of the effect editor, apart from its dialog: the values it starts from, the controls
// it shows for them (in order), the range of each slider, the words a list offers, and what
// "Qtd. Cores" does to the numbered colours. Pure.
import type { ShaderProps } from '../../model/theme';
import { effectIdOf } from '../shaderPresets';

const NUMBERED_COLOUR = /^color(\d+)$/;

/** Colours given to numbered fields that a raised "Qtd. Cores" brings into view: colour N from entry N. */
export const ADDED_COLOUR_PALETTE = [
  '#7300ff', '#eba8ff', '#00bfff', '#2a00ff', '#ff3f2e', '#ff8247', '#ffe53d', '#0dc1fd', '#d915ef', '#f585ff',
] as const;
const BEYOND_PALETTE = '#ffffff';

export const COLOUR_COUNT_RANGE = { min: 1, max: 10, step: 1 } as const;

const numberedColourCount = (values: ShaderProps): number => Math.round(Number(values.colorCount) || 0);

/**
 * The values the editor opens with: the effect's defaults overlaid by the theme's parameters for
 * the fields the defaults have. The theme's numbered colours up to its own `colorCount` stay too,
 * although the defaults may list fewer: otherwise colours added in an earlier edit vanish now.
 */
export function editorStartValues(defaults: ShaderProps, current: ShaderProps | null | undefined): ShaderProps {
  const values: ShaderProps = { ...defaults };
  const stored = current ?? {};
  for (const [field, value] of Object.entries(stored)) {
    if (Object.hasOwn(defaults, field)) values[field] = value;
  }
  if (Object.hasOwn(defaults, 'colorCount')) {
    const count = numberedColourCount(stored);
    for (let n = 1; n <= count; n += 1) {
      const value = stored[`color${n}`];
      if (value !== undefined) values[`color${n}`] = value;
    }
  }
  return values;
}

/**
 * "Qtd. Cores" moved to `count`: missing numbered colours up to it are filled from the palette.
 * Colours beyond a lowered count stay in the record, where nothing reads them, so raising the
 * count again brings them back.
 */
export function withColourCount(values: ShaderProps, count: number): ShaderProps {
  const next: ShaderProps = { ...values, colorCount: count };
  for (let n = 1; n <= count; n += 1) {
    const field = `color${n}`;
    if (typeof next[field] !== 'string' || next[field] === '') next[field] = ADDED_COLOUR_PALETTE[n - 1] ?? BEYOND_PALETTE;
  }
  return next;
}

export interface SliderRange {
  min: number;
  max: number;
  step: number;
}

const FIXED_RANGES: Readonly<Record<string, SliderRange>> = {
  gapX: { min: 2, max: 500, step: 1 },
  gapY: { min: 2, max: 500, step: 1 },
  strokeWidth: { min: 0, max: 50, step: 0.5 },
  rotation: { min: 0, max: 360, step: 1 },
  focalAngle: { min: 0, max: 360, step: 1 },
  speed: { min: 0, max: 5, step: 0.01 },
  scale: { min: 0.1, max: 5, step: 0.01 },
  offsetX: { min: -1, max: 1, step: 0.01 },
  offsetY: { min: -1, max: 1, step: 0.01 },
  ...Object.fromEntries(
    ['sizeRange', 'opacityRange', 'highlights', 'layering', 'edges', 'waves', 'caustic'].map((field) => [field, { min: 0, max: 1, step: 0.01 }]),
  ),
};

// Dot sizes are in pixels; every other effect's `size` is a fraction, and a 1–100 slider would
// turn metaballs' 0.83 into at least 1 at the first touch.
const DOT_GRID_SIZE: SliderRange = { min: 1, max: 100, step: 1 };

// 2v without the binary noise of products like 2 × 1.2 = 2.4000000000000004.
const twice = (value: number) => Math.round(value * 2 * 1e9) / 1e9;

/** A slider for a field without a range of its own, from its default value. */
function rangeFromDefault(value: number): SliderRange {
  if (value > 50) return { min: 0, max: Math.ceil(twice(value) / 50) * 50, step: 1 };
  if (value > 5) return { min: 0, max: Math.ceil(twice(value)), step: 0.1 };
  if (value > 1) return { min: 0, max: Math.ceil(twice(value) * 10) / 10, step: 0.01 };
  return { min: 0, max: 1, step: 0.01 };
}

export function sliderRange(effectId: string, field: string, defaultValue: number): SliderRange {
  if (field === 'size' && effectIdOf(effectId) === 'dot-grid') return DOT_GRID_SIZE;
  return FIXED_RANGES[field] ?? rangeFromDefault(defaultValue);
}

/** A slider's value as shown: degrees for angles, two decimals otherwise. */
export function sliderText(field: string, value: number): string {
  return field === 'rotation' || field === 'focalAngle' ? `${Math.round(value)}°` : value.toFixed(2);
}

const WORD_CHOICES: Readonly<Record<string, Readonly<Record<string, readonly string[]>>>> = {
  shape: {
    'dot-grid': ['circle', 'diamond', 'square', 'triangle'],
    'grain-gradient': ['wave', 'dots', 'truchet', 'corners', 'ripple', 'blob', 'sphere'],
    other: ['simplex', 'warp', 'dots', 'wave', 'ripple', 'swirl', 'sphere'],
  },
  type: { other: ['random', '2x2', '4x4', '8x8'] },
};

/** The words a list offers; the current word always among them, so opening never changes it. */
export function wordChoices(effectId: string, field: string, current: string): string[] {
  const byEffect = WORD_CHOICES[field];
  const listed = byEffect ? (byEffect[effectIdOf(effectId)] ?? byEffect.other) : [];
  return listed.includes(current) || current === '' ? [...listed] : [current, ...listed];
}

export type EditorControl =
  | { kind: 'image' }
  | { kind: 'colourCount'; value: number }
  | { kind: 'colourList'; fields: string[] }
  | { kind: 'namedColour'; field: string }
  | { kind: 'word'; field: string; choices: string[] }
  | { kind: 'number'; field: string; range: SliderRange };

const isNamedColour = (field: string, value: unknown) =>
  field.startsWith('color') && !NUMBERED_COLOUR.test(field) && field !== 'colorCount' && typeof value === 'string';

/** The editor's controls, in the order shown; true-or-false fields have none. */
export function editorControls(effectId: string, values: ShaderProps, defaults: ShaderProps): EditorControl[] {
  const controls: EditorControl[] = [];
  const entries = Object.entries(values);
  if (Object.hasOwn(defaults, 'image')) controls.push({ kind: 'image' });
  if (Object.hasOwn(values, 'colorCount')) {
    const count = numberedColourCount(values);
    controls.push({ kind: 'colourCount', value: count });
    controls.push({ kind: 'colourList', fields: Array.from({ length: count }, (_, index) => `color${index + 1}`) });
  }
  for (const [field, value] of entries) {
    if (isNamedColour(field, value)) controls.push({ kind: 'namedColour', field });
  }
  for (const [field, value] of entries) {
    if (typeof value === 'string' && field !== 'image' && !field.startsWith('color')) {
      controls.push({ kind: 'word', field, choices: wordChoices(effectId, field, value) });
    }
  }
  for (const [field, value] of entries) {
    if (typeof value === 'number' && field !== 'colorCount') {
      const base = defaults[field];
      controls.push({ kind: 'number', field, range: sliderRange(effectId, field, typeof base === 'number' ? base : value) });
    }
  }
  return controls;
}

/**
 * What the picture field accepts: a web address over http(s) only, so a theme shared through
 * the cloud never makes another computer load a local file or run a script address. Null refuses.
 */
export function acceptedImageAddress(text: string): string | null {
  const trimmed = text.trim();
  if (trimmed === '') return '';
  try {
    const url = new URL(trimmed);
    return url.protocol === 'http:' || url.protocol === 'https:' ? url.href : null;
  } catch {
    return null;
  }
}

/** The picture field's text: empty while the picture is a local "blob:" address. */
export const shownImageAddress = (image: unknown): string =>
  typeof image === 'string' && !image.startsWith('blob:') ? image : '';
