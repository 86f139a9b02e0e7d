// Corner pin: a slice's box is warped so that its four corners land on themselves plus the
// operator's offsets, which fixes the keystone of a tilted projector. The warp is the projective
// transform (homography) between the box's corners and the moved ones, given to CSS as a
// matrix3d with its origin at the box's top-left corner.
import type { Corners, Point } from '../../model/screenSetup';

/** a…h of x' = (a·x + b·y + c) / (g·x + h·y + 1), y' = (d·x + e·y + f) / (g·x + h·y + 1). */
export type Homography = [number, number, number, number, number, number, number, number];

const PIVOT_EPSILON = 1e-12;

/** Solves A·x = b by Gauss–Jordan with partial pivoting; null when a pivot is (nearly) zero. */
function solve(matrix: number[][], rhs: number[]): number[] | null {
  const n = rhs.length;
  const rows = matrix.map((row, i) => [...row, rhs[i]]);
  for (let col = 0; col < n; col++) {
    let pivot = col;
    for (let r = col + 1; r < n; r++) if (Math.abs(rows[r][col]) > Math.abs(rows[pivot][col])) pivot = r;
    if (Math.abs(rows[pivot][col]) < PIVOT_EPSILON) return null;
    [rows[col], rows[pivot]] = [rows[pivot], rows[col]];
    const lead = rows[col][col];
    for (let c = col; c <= n; c++) rows[col][c] /= lead;
    for (let r = 0; r < n; r++) {
      if (r === col || rows[r][col] === 0) continue;
      const factor = rows[r][col];
      for (let c = col; c <= n; c++) rows[r][c] -= factor * rows[col][c];
    }
  }
  return rows.map((row) => row[n]);
}

/** The transform taking each `from` point to the `to` point of the same index. */
export function homography(from: Point[], to: Point[]): Homography | null {
  const matrix: number[][] = [];
  const rhs: number[] = [];
  from.forEach(({ x, y }, i) => {
    const { x: u, y: v } = to[i];
    matrix.push([x, y, 1, 0, 0, 0, -x * u, -y * u]);
    rhs.push(u);
    matrix.push([0, 0, 0, x, y, 1, -x * v, -y * v]);
    rhs.push(v);
  });
  return solve(matrix, rhs) as Homography | null;
}

/** Where the transform sends a point. */
export function project([a, b, c, d, e, f, g, h]: Homography, { x, y }: Point): Point {
  const w = g * x + h * y + 1;
  return { x: (a * x + b * y + c) / w, y: (d * x + e * y + f) / w };
}

/**
 * True when the quadrilateral turns the same way at every corner. Only then does the warped box
 * stay finite: a collapsed corner or a crossed pin sends part of the box through infinity,
 * where the page would draw nothing or a mirror image.
 */
function isConvex(points: Point[]): boolean {
  const turns = points.map((p, i) => {
    const q = points[(i + 1) % 4];
    const r = points[(i + 2) % 4];
    return (q.x - p.x) * (r.y - q.y) - (q.y - p.y) * (r.x - q.x);
  });
  return turns.every((turn) => turn > 0) || turns.every((turn) => turn < 0);
}

/**
 * The CSS transform of a w × h box whose corners move by `offsets` (already in page units), or
 * null when the box stays unwarped: no size, or a target no projective map can reach sanely.
 */
export function cornerPinTransform(w: number, h: number, offsets: Corners): string | null {
  if (w <= 0 || h <= 0) return null;
  const box: Point[] = [{ x: 0, y: 0 }, { x: w, y: 0 }, { x: w, y: h }, { x: 0, y: h }];
  const target = box.map((corner, i) => ({ x: corner.x + offsets[i].x, y: corner.y + offsets[i].y }));
  if (!isConvex(target)) return null;
  const m = homography(box, target);
  if (!m) return null;
  const [a, b, c, d, e, f, g, hh] = m;
  // Columns (a, d, 0, g), (b, e, 0, h), (0, 0, 1, 0), (c, f, 0, 1), listed column after column.
  return `matrix3d(${[a, d, 0, g, b, e, 0, hh, 0, 0, 1, 0, c, f, 0, 1].join(', ')})`;
}
