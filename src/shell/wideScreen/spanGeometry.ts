// Where each slice lands in the span page and how its canvas layer is scaled, warped and masked.
// The page is in CSS pixels, the set-up in physical desktop pixels: dividing by the page's own
// device pixel ratio puts every box on its monitor (the window itself sits at the union bounds).
// Pure.
import { hasCornerOffsets, type Corners, type ScreenSetup, type Slice } from '../../model/screenSetup';
import { cornerPinTransform } from './cornerPin';
import { blendMask } from './edgeBlend';
import { unionBounds } from './sliceLayout';

export interface SliceBox {
  slice: Slice;
  left: number;
  top: number;
  width: number;
  height: number;
  /** Canvas pixels to box pixels; a zero-size source counts as one pixel. */
  sx: number;
  sy: number;
  /** The corner pin as a CSS transform from the box's top-left; null leaves it unwarped. */
  warp: string | null;
  mask: Record<string, string> | null;
}

export function sliceBoxes(setup: ScreenSetup, ratio: number): SliceBox[] {
  const bounds = unionBounds(setup.slices);
  if (!bounds) return [];
  const r = ratio > 0 ? ratio : 1;
  return setup.slices.map((slice) => {
    const width = slice.display.w / r;
    const height = slice.display.h / r;
    const sx = width / Math.max(1, slice.source.w);
    const sy = height / Math.max(1, slice.source.h);
    const offsets = hasCornerOffsets(slice.corners) ? (slice.corners.map((c) => ({ x: c.x / r, y: c.y / r })) as Corners) : null;
    return {
      slice,
      left: (slice.display.x - bounds.x) / r,
      top: (slice.display.y - bounds.y) / r,
      width,
      height,
      sx,
      sy,
      warp: offsets ? cornerPinTransform(width, height, offsets) : null,
      mask: blendMask(slice.blend, sx, sy),
    };
  });
}
