// The animated and generated backgrounds the program knows, in its own order. The category
// decides where the picker offers one ("static" and "animated"); "filter" and "effect" presets
// are drawn when a theme names them but never offered. Every preset has a still preview picture.
import { normaliseShaderId } from '../model/theme';

export type ShaderCategory = 'static' | 'animated' | 'filter' | 'effect';

export interface ShaderPreset {
  id: string;
  label: string;
  category: ShaderCategory;
  /** Painted as a diagonal gradient when the preview picture cannot be loaded. */
  previewColors: readonly [string, string];
}

export const SHADER_PRESETS: readonly ShaderPreset[] = [
  { id: 'static-mesh-gradient', label: 'Static Mesh', category: 'static', previewColors: ['#ffad0a', '#6200ff'] },
  { id: 'static-radial-gradient', label: 'Static Radial', category: 'static', previewColors: ['#00bbff', '#00ffe1'] },
  { id: 'dot-grid', label: 'Dot Grid', category: 'static', previewColors: ['#ffffff', '#000000'] },
  { id: 'waves', label: 'Waves', category: 'static', previewColors: ['#ffbb00', '#000000'] },
  { id: 'paper-texture', label: 'Paper Texture', category: 'filter', previewColors: ['#f5f5f5', '#e5e5e5'] },
  { id: 'mesh-gradient', label: 'Mesh Gradient', category: 'animated', previewColors: ['#e0eaff', '#241d9a'] },
  { id: 'grain-gradient', label: 'Grain Gradient', category: 'animated', previewColors: ['#6366f1', '#a855f7'] },
  { id: 'neuro-noise', label: 'Neuro Noise', category: 'animated', previewColors: ['#000000', '#47a6ff'] },
  { id: 'swirl', label: 'Swirl', category: 'animated', previewColors: ['#ffbb00', '#ff0000'] },
  { id: 'warp', label: 'Warp', category: 'animated', previewColors: ['#ffbb00', '#ff0000'] },
  { id: 'spiral', label: 'Spiral', category: 'animated', previewColors: ['#001429', '#7ad1ff'] },
  { id: 'metaballs', label: 'Metaballs', category: 'animated', previewColors: ['#6e33cc', '#ff5500'] },
  { id: 'voronoi', label: 'Voronoi', category: 'animated', previewColors: ['#ffbb00', '#ff0000'] },
  { id: 'water', label: 'Water', category: 'animated', previewColors: ['#00aaff', '#000000'] },
  { id: 'color-panels', label: 'Color Panels', category: 'animated', previewColors: ['#ff9d00', '#fd4f30'] },
  { id: 'smoke-ring', label: 'Smoke Ring', category: 'animated', previewColors: ['#000000', '#ffffff'] },
  { id: 'dot-orbit', label: 'Dot Orbit', category: 'animated', previewColors: ['#ffffff', '#000000'] },
  { id: 'perlin-noise', label: 'Perlin Noise', category: 'animated', previewColors: ['#000000', '#ffffff'] },
  { id: 'simplex-noise', label: 'Simplex Noise', category: 'animated', previewColors: ['#000000', '#ffffff'] },
  { id: 'pulsing-border', label: 'Pulsing Border', category: 'animated', previewColors: ['#ff0000', '#000000'] },
  { id: 'god-rays', label: 'God Rays', category: 'animated', previewColors: ['#000000', '#ffffff'] },
  { id: 'dithering', label: 'Dithering', category: 'animated', previewColors: ['#000000', '#00b2ff'] },
  { id: 'halftone-dots', label: 'Halftone Dots', category: 'filter', previewColors: ['#000000', '#ffffff'] },
  { id: 'halftone-cmyk', label: 'Halftone CMYK', category: 'filter', previewColors: ['#000000', '#ffffff'] },
  { id: 'fluted-glass', label: 'Fluted Glass', category: 'effect', previewColors: ['#00e1ff', '#004cff'] },
];

/** "grain-static" is the grain gradient standing still; it shares its effect and picture. */
export const GRAIN_STATIC_ID = 'grain-static';

/** The effect that draws an id: lower-case hyphenated, with the one alias resolved. */
export function effectIdOf(shaderId: string): string {
  const id = normaliseShaderId(shaderId);
  return id === GRAIN_STATIC_ID ? 'grain-gradient' : id;
}

/** The still picture shown in "thumb" mode and by the picker's tiles. */
export function previewPicturePath(shaderId: string): string {
  return `/shaders/${effectIdOf(shaderId)}.webp`;
}
