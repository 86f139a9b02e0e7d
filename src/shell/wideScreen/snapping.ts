// Snapping while a rectangle is dragged on one of the dialog's maps: on each axis the moving
// rectangle's near or far edge jumps to the closest candidate edge within a few screen pixels.

export const SNAP_SCREEN_PX = 8;

export interface AxisSnap {
  /** The rectangle's new start on this axis. */
  position: number;
  /** Where the guide line is drawn; null when nothing snapped. */
  guide: number | null;
}

/**
 * `start` and `size` of the moving rectangle on one axis, the candidate edges (area edges and
 * both edges of every other rectangle), and the tolerance already in area units.
 */
export function snapAxis(start: number, size: number, candidates: number[], tolerance: number): AxisSnap {
  let best: { distance: number; position: number; guide: number } | null = null;
  for (const candidate of candidates) {
    for (const [edge, offset] of [[start, 0], [start + size, size]] as const) {
      const distance = Math.abs(candidate - edge);
      if (distance <= tolerance && (!best || distance < best.distance)) {
        best = { distance, position: Math.round(candidate - offset), guide: Math.round(candidate) };
      }
    }
  }
  return best ? { position: best.position, guide: best.guide } : { position: start, guide: null };
}

/** The candidate edges of one axis: the area's two and both of every other rectangle. */
export function axisCandidates(areaStart: number, areaSize: number, others: Array<{ start: number; size: number }>): number[] {
  return [areaStart, areaStart + areaSize, ...others.flatMap((other) => [other.start, other.start + other.size])];
}
