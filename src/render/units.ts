// Surface units as CSS. The surface is a CSS size container, so container units make one layout
// pixel 1/1920 of its width (or 1/1080 of its height) without measuring anything: a 320-pixel
// thumbnail and a 4K projector lay out the same slide, and a resize needs no script.
import type { UnitBasis } from '../model/layoutTypes';

export const LAYOUT_PIXEL_VAR = '--hp-lp';

/** The custom property value the surface defines for its descendants. */
export function layoutPixelDefinition(basis: UnitBasis): string {
  return basis === 'height' ? 'calc(100cqh / 1080)' : 'calc(100cqw / 1920)';
}

/** A length of `n` layout pixels. */
export function lp(n: number): string {
  return `calc(${n} * var(${LAYOUT_PIXEL_VAR}))`;
}

/** A length that is a fixed fraction of the surface width, whatever the basis. */
export function surfaceWidthPercent(percent: number): string {
  return `${percent}cqw`;
}

/** Percent geometry of a layer's box. */
export function percent(n: number): string {
  return `${Number.isFinite(n) ? n : 0}%`;
}
