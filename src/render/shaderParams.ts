// What the program hands to an effect component of the shader library, from a theme's stored
// parameters: colour lists rebuilt from `colorCount` and the numbered fields, list colours put
// into the named roles some effects use, cover fit, and the speed rule. Pure; the library itself
// is loaded only by the component that draws (animatedBackground.tsx).
import type { ShaderProps } from '../model/theme';

export type EffectProps = Record<string, unknown>;

const NUMBERED_COLOUR = /^color(\d+)$/;

/** Speed of an effect whose parameters name none. */
export const DEFAULT_EFFECT_SPEED = 0.2;

/**
 * The colour list: with `colorCount`, the numbered fields 1..round(colorCount) that are not
 * empty; without it, every "colorN" field in numeric order. Null when no colour remains.
 */
export function colourList(params: ShaderProps): string[] | null {
  let colours: string[];
  if (params.colorCount !== undefined) {
    const count = Math.round(Number(params.colorCount));
    colours = [];
    for (let n = 1; n <= count; n += 1) {
      const value = params[`color${n}`];
      if (typeof value === 'string' && value !== '') colours.push(value);
    }
  } else {
    colours = Object.keys(params)
      .map((key) => NUMBERED_COLOUR.exec(key))
      .filter((match): match is RegExpExecArray => match !== null)
      .sort((a, b) => Number(a[1]) - Number(b[1]))
      .map((match) => params[match[0]])
      .filter((value): value is string => typeof value === 'string' && value !== '');
  }
  return colours.length > 0 ? colours : null;
}

// Effects whose library component takes a `colors` list.
const LIST_EFFECTS = new Set([
  'mesh-gradient', 'grain-gradient', 'static-mesh-gradient', 'static-radial-gradient', 'dot-orbit', 'simplex-noise',
  'metaballs', 'smoke-ring', 'god-rays', 'pulsing-border', 'warp', 'color-panels', 'voronoi', 'swirl',
]);

type RoleMapper = (colours: string[], params: ShaderProps) => EffectProps;
const backThenFront: RoleMapper = ([back, front]) => ({ colorBack: back, colorFront: front });

// Effects that draw list colours in named roles rather than (or as well as) a list.
const NAMED_ROLES: Readonly<Record<string, RoleMapper>> = {
  'neuro-noise': ([front, mid, back]) => ({ colorFront: front, colorMid: mid, colorBack: back }),
  waves: backThenFront,
  spiral: backThenFront,
  'perlin-noise': backThenFront,
  // The ring is drawn in colour 1 over colour 2.
  'smoke-ring': ([ring, back]) => ({ colors: [ring], colorBack: back }),
  voronoi: (colours, params) => ({
    colors: colours.slice(0, 2),
    colorGlow: params.colorGlow || colours[2],
    colorGap: params.colorGap || colours[3],
  }),
  dithering: (colours, params) => ({
    colorBack: params.colorBack || colours[0],
    colorFront: params.colorFront || colours[1],
  }),
};

function withoutUndefined(props: EffectProps): EffectProps {
  return Object.fromEntries(Object.entries(props).filter(([, value]) => value !== undefined));
}

/**
 * Props for the effect's component: every stored field but the colour-list fields, the list and
 * its roles, cover fit, and the speed (0 while paused).
 */
export function effectProps(effectId: string, params: ShaderProps, running: boolean): EffectProps {
  const rest = Object.fromEntries(
    Object.entries(params).filter(([key]) => key !== 'colorCount' && !NUMBERED_COLOUR.test(key)),
  );
  const props: EffectProps = { ...rest };
  const colours = colourList(params);
  if (colours) {
    if (LIST_EFFECTS.has(effectId)) props.colors = colours;
    const roles = NAMED_ROLES[effectId];
    if (roles) Object.assign(props, withoutUndefined(roles(colours, params)));
  }
  const speed = typeof params.speed === 'number' && Number.isFinite(params.speed) ? params.speed : DEFAULT_EFFECT_SPEED;
  props.speed = running ? speed : 0;
  props.fit = 'cover';
  return props;
}

const PLACEMENT_FIELDS = new Set([
  'fit', 'scale', 'rotation', 'offsetX', 'offsetY', 'originX', 'originY', 'worldWidth', 'worldHeight', 'frame',
]);

/**
 * Default parameters of an effect without a row of its own, from the library's first preset:
 * placement fields dropped, a `colors` list stored as `colorCount` and numbered fields, and only
 * plain values kept (pictures and objects cannot be stored in a theme).
 */
export function paramsFromLibraryPreset(presetParams: Record<string, unknown>): ShaderProps {
  const params: ShaderProps = {};
  for (const [key, value] of Object.entries(presetParams)) {
    if (PLACEMENT_FIELDS.has(key)) continue;
    if (key === 'colors' && Array.isArray(value)) {
      const colours = value.filter((colour): colour is string => typeof colour === 'string');
      params.colorCount = colours.length;
      colours.forEach((colour, index) => (params[`color${index + 1}`] = colour));
    } else if (typeof value === 'string' || typeof value === 'number' || typeof value === 'boolean') {
      params[key] = value;
    }
  }
  return params;
}
