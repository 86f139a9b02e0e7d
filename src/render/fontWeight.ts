// Weight names of themes and layer styles mapped to the numeric CSS weights, one table for slide
// text and layer text alike.

const WEIGHTS: Readonly<Record<string, number>> = {
  Thin: 100,
  Light: 300,
  Regular: 400,
  Medium: 500,
  SemiBold: 600,
  Bold: 700,
  ExtraBold: 800,
  Black: 900,
};

export const DEFAULT_FONT_WEIGHT = 700;

/** The numeric weight of a name or number; 700 when it is neither. */
export function fontWeightNumber(weight: unknown): number {
  if (typeof weight === 'string' && Object.hasOwn(WEIGHTS, weight)) return WEIGHTS[weight];
  if (typeof weight === 'number') return Number.isFinite(weight) ? weight : DEFAULT_FONT_WEIGHT;
  if (typeof weight === 'string' && weight.trim() !== '') {
    const parsed = Number(weight);
    if (Number.isFinite(parsed)) return parsed;
  }
  return DEFAULT_FONT_WEIGHT;
}
