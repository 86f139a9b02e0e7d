// Edge blending: where two projectors overlap, each fades its side of the shared strip so that
// the light of both adds up to one. The curve is a smoothstep raised to 1/γ: a projector's
// light goes as its signal to the power γ, so a(t)^γ + a(1 − t)^γ = s(t) + s(1 − t) = 1.
import type { EdgeBlend } from '../../model/screenSetup';

export const BLEND_STOPS = 17;

export function blend(t: number, gamma: number): number {
  const s = Math.min(1, Math.max(0, t));
  return (s * s * (3 - 2 * s)) ** (1 / Math.max(0.1, gamma));
}

const SIDES = [
  { side: 'left', direction: 'to right', axis: 'x' },
  { side: 'right', direction: 'to left', axis: 'x' },
  { side: 'top', direction: 'to bottom', axis: 'y' },
  { side: 'bottom', direction: 'to top', axis: 'y' },
] as const;

/** One gradient: 17 stops across the band, then full opacity to the far edge. */
function bandGradient(direction: string, bandPx: number, gamma: number): string {
  const stops = Array.from({ length: BLEND_STOPS }, (_, i) => {
    const t = i / (BLEND_STOPS - 1);
    return `rgba(0,0,0,${blend(t, gamma).toFixed(4)}) ${(t * bandPx).toFixed(3)}px`;
  });
  return `linear-gradient(${direction}, ${stops.join(', ')}, rgb(0,0,0) ${bandPx.toFixed(3)}px)`;
}

/**
 * The CSS mask of a box whose canvas-to-box scales are sx and sy: one gradient per side with a
 * band, intersected so that a corner under two bands fades under both. Null without bands.
 */
export function blendMask(edge: EdgeBlend | undefined, sx: number, sy: number): Record<string, string> | null {
  if (!edge) return null;
  const layers = SIDES.filter(({ side }) => edge[side] > 0).map(({ side, direction, axis }) =>
    bandGradient(direction, edge[side] * (axis === 'x' ? sx : sy), edge.gamma));
  if (layers.length === 0) return null;
  const image = layers.join(', ');
  return {
    maskImage: image,
    WebkitMaskImage: image,
    maskComposite: 'intersect',
    // WebKit's prefixed form names the same operation after Porter–Duff.
    WebkitMaskComposite: 'source-in',
    maskRepeat: 'no-repeat',
    WebkitMaskRepeat: 'no-repeat',
  };
}
