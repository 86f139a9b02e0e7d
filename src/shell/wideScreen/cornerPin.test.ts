import { describe, expect, it } from 'vitest';
import type { Corners } from '../../model/screenSetup';
import { cornerPinTransform, homography, project } from './cornerPin';

const offsets = (...pairs: Array<[number, number]>) => pairs.map(([x, y]) => ({ x, y })) as Corners;

/** Applies a CSS matrix3d (column after column) to a point of the plane z = 0. */
function applyMatrix3d(css: string, x: number, y: number): [number, number] {
  const m = css.slice('matrix3d('.length, -1).split(',').map(Number);
  const X = m[0] * x + m[4] * y + m[12];
  const Y = m[1] * x + m[5] * y + m[13];
  const W = m[3] * x + m[7] * y + m[15];
  return [X / W, Y / W];
}

describe('cornerPinTransform', () => {
  it('sends each corner of the box to its pinned place within half a pixel', () => {
    const pins = offsets([40, 25], [-60, 10], [-15, -35], [30, -5]);
    const css = cornerPinTransform(1280, 720, pins)!;
    const box: Array<[number, number]> = [[0, 0], [1280, 0], [1280, 720], [0, 720]];
    box.forEach(([x, y], i) => {
      const [px, py] = applyMatrix3d(css, x, y);
      expect(Math.abs(px - (x + pins[i].x))).toBeLessThan(0.5);
      expect(Math.abs(py - (y + pins[i].y))).toBeLessThan(0.5);
    });
  });

  it('is the identity with every offset zero', () => {
    const css = cornerPinTransform(1920, 1080, offsets([0, 0], [0, 0], [0, 0], [0, 0]))!;
    expect(css.slice(9, -1).split(',').map(Number)).toEqual([1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1]);
  });

  it.each([
    ['two corners on one point', 800, 600, offsets([0, 0], [0, 0], [-800, 0], [0, 0])],
    ['a crossed pin', 800, 600, offsets([0, 0], [0, 0], [-800, 0], [800, 0])],
    ['the whole box on one point', 800, 600, offsets([0, 0], [-800, 0], [-800, -600], [0, -600])],
    ['a zero-size box', 0, 600, offsets([10, 0], [0, 0], [0, 0], [0, 0])],
  ])('leaves the box unwarped for %s', (_, w, h, pins) => {
    expect(cornerPinTransform(w, h, pins)).toBeNull();
  });
});

describe('homography', () => {
  it('is null for a singular system', () => {
    const square = [{ x: 0, y: 0 }, { x: 1, y: 0 }, { x: 1, y: 1 }, { x: 0, y: 1 }];
    expect(homography(square, square.map(() => ({ x: 3, y: 3 })))).toBeNull();
    const m = homography(square, square.map((p) => ({ x: 2 * p.x + 1, y: p.y })))!;
    expect(project(m, { x: 0.5, y: 0.5 })).toEqual({ x: 2, y: 0.5 });
  });
});
