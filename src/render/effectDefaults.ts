// Default parameters of the animated and generated backgrounds, used whenever an effect is
// chosen, by the built-in themes, and as the base of the effect editor. Colour lists are kept as
// `colorCount` plus numbered `color1`, `color2` ... so each can be edited on its own.
// Effects without a row here take their parameters from the shader library's own first preset;
// that lookup belongs to the rendering code, which is allowed to load the library.
import { normaliseShaderId, type ShaderProps } from '../model/theme';

function colours(...list: string[]): ShaderProps {
  const props: ShaderProps = { colorCount: list.length };
  list.forEach((colour, index) => {
    props[`color${index + 1}`] = colour;
  });
  return props;
}

const PLACEMENT = { scale: 1, rotation: 0, offsetX: 0, offsetY: 0 };

const DEFAULT_PARAMETERS: Readonly<Record<string, ShaderProps>> = {
  'dot-grid': {
    colorBack: '#000000', colorFill: '#ffffff', colorStroke: '#ffffff', shape: 'circle',
    size: 6, gapX: 32, gapY: 32, strokeWidth: 0, sizeRange: 0, opacityRange: 0,
  },
  water: {
    image: '', colorBack: '#00aaff', colorHighlight: '#ffffff', highlights: 0.3, layering: 0.5,
    edges: 0.5, waves: 0.5, caustic: 0.5, size: 1, speed: 1, ...PLACEMENT,
  },
  'dot-orbit': {
    ...colours('#ffc96b', '#ff6200', '#ff2f00', '#421100', '#1a0000'),
    colorBack: '#000000', stepsPerColor: 4, size: 1, sizeRange: 0, spreading: 1, speed: 1.5, scale: 1,
  },
  'grain-gradient': {
    ...colours('#7300ff', '#eba8ff', '#00bfff', '#2a00ff'),
    colorBack: '#000000', softness: 0.5, intensity: 0.5, noise: 0.25, shape: 'corners', speed: 1, ...PLACEMENT,
  },
  'static-radial-gradient': {
    ...colours('#00bbff', '#00ffe1', '#ffffff'),
    colorBack: '#000000', radius: 0.8, focalDistance: 0.99, falloff: 0.24, focalAngle: 0, mixing: 0.5,
    distortion: 0, distortionShift: 0, distortionFreq: 12, grainMixer: 0, grainOverlay: 0, offsetX: 0, offsetY: 0,
  },
  'static-mesh-gradient': {
    ...colours('#ffad0a', '#6200ff', '#e2a3ff', '#ff99fd'),
    positions: 2, waveX: 1, waveXShift: 0.6, waveY: 1, waveYShift: 0.21, mixing: 0.93, grainMixer: 0,
    grainOverlay: 0, scale: 1, rotation: 270, offsetX: 0, offsetY: 0,
  },
  'mesh-gradient': {
    ...colours('#e0eaff', '#241d9a', '#f75092', '#9f50d3'),
    distortion: 0.8, swirl: 0.1, grainMixer: 0, grainOverlay: 0, speed: 1, ...PLACEMENT,
  },
  'neuro-noise': {
    ...colours('#ffffff', '#47a6ff', '#000000'),
    brightness: 0.05, contrast: 0.3, speed: 1, scale: 1, rotation: 0,
  },
  'perlin-noise': {
    ...colours('#632ad5', '#fccff7'),
    proportion: 0.35, softness: 0.1, octaveCount: 1, persistence: 1, lacunarity: 1.5, speed: 0.5, scale: 1, rotation: 0,
  },
  'simplex-noise': {
    ...colours('#4449cf', '#ffd1e0', '#f94346', '#ffd36b', '#ffffff'),
    stepsPerColor: 2, softness: 0, speed: 0.5, scale: 0.6, rotation: 0,
  },
  metaballs: {
    ...colours('#6e33cc', '#ff5500', '#ffc105', '#ffc800', '#f585ff'),
    colorBack: '#000000', count: 10, size: 0.83, speed: 1, ...PLACEMENT,
  },
  'smoke-ring': {
    ...colours('#ffffff', '#000000'),
    noiseScale: 3, noiseIterations: 8, radius: 0.25, thickness: 0.65, innerShape: 0.7, speed: 0.5,
    ...PLACEMENT, scale: 0.8,
  },
  'god-rays': {
    ...colours('#148effa6', '#c3defebf', '#232b48'),
    colorBack: '#080e1b', colorBloom: '#ffffff', bloom: 0.6, intensity: 0.6, density: 0.03, spotty: 0.77,
    midSize: 0.1, midIntensity: 0.6, speed: 1, ...PLACEMENT,
  },
  'pulsing-border': {
    ...colours('#0dc1fd', '#d915ef', '#ff3f2ecc'),
    colorBack: '#000000', roundness: 0.25, thickness: 0.1, softness: 0.75, aspectRatio: 'auto', intensity: 0.2,
    bloom: 0.25, spotSize: 0.5, spots: 4, pulse: 0.25, smoke: 0.3, smokeSize: 0.6, speed: 1, ...PLACEMENT,
    scale: 0.6, marginLeft: 0, marginRight: 0, marginTop: 0, marginBottom: 0,
  },
  'halftone-dots': colours('#000000', '#ffffff'),
  warp: {
    ...colours('#121212', '#9470ff', '#121212', '#8838ff'),
    proportion: 0.45, softness: 1, distortion: 0.25, swirl: 0.8, swirlIterations: 10, shapeScale: 0.1,
    speed: 1, scale: 1, rotation: 0,
  },
  waves: {
    ...colours('#000000', '#ffbb00'),
    frequency: 0.5, amplitude: 0.5, spacing: 1.2, proportion: 0.1, softness: 0, shape: 0, scale: 0.6, rotation: 0,
  },
  spiral: {
    ...colours('#001429', '#7ad1ff'),
    density: 1, distortion: 0, strokeWidth: 0.5, strokeTaper: 0, strokeCap: 0, noise: 0, noiseFrequency: 0,
    softness: 0, speed: 1, ...PLACEMENT,
  },
  'color-panels': {
    ...colours('#ff9d00', '#fd4f30', '#809bff', '#6d2eff', '#333aff', '#f15cff', '#ffd557'),
    colorBack: '#000000', density: 3, angle1: 0, angle2: 0, length: 1.1, edges: false, blur: 0, fadeIn: 1,
    fadeOut: 0.3, gradient: 0, speed: 0.5, ...PLACEMENT, scale: 0.8,
  },
  voronoi: {
    ...colours('#ff8247', '#ffe53d'),
    colorGlow: '#ffffff', colorGap: '#2e0000', stepsPerColor: 3, distortion: 0.4, gap: 0.04, glow: 0,
    speed: 0.5, scale: 0.5, rotation: 0,
  },
  dithering: {
    colorBack: '#000000', colorFront: '#00b2ff', shape: 'simplex', type: 'random', size: 2, speed: 1,
    ...PLACEMENT, scale: 0.6,
  },
};

/**
 * A fresh copy of an effect's default parameters, or null when this table has no row for it.
 * "grain-static" is the grain gradient standing still.
 */
export function defaultShaderProps(effectId: string): ShaderProps | null {
  const id = normaliseShaderId(effectId);
  if (id === 'grain-static') return { ...DEFAULT_PARAMETERS['grain-gradient'], speed: 0 };
  const row = Object.hasOwn(DEFAULT_PARAMETERS, id) ? DEFAULT_PARAMETERS[id] : undefined;
  return row ? { ...row } : null;
}
