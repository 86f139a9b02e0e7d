import { describe, expect, it } from 'vitest';
import type { LayoutLayer } from '../../model/layoutTypes';
import { canvasSize, movedBox, resizedBox, type Box, type Handle } from './editorGeometry';

const CANVAS = { width: 800, height: 450 };
const shape = (id: string, box: Box, visible?: boolean): LayoutLayer => ({
  id, name: id, type: 'shape', zIndex: 1, ...box, ...(visible === false ? { visible } : {}),
});

describe('canvas size', () => {
  it.each([
    [{ width: 848, height: 1000 }, '16:9', { width: 800, height: 450 }],
    [{ width: 2000, height: 498 }, '4:3', { width: 600, height: 450 }],
    [{ width: 848, height: 1000 }, 'quadrado', { width: 800, height: 450 }],
    [{ width: 20, height: 20 }, '16:9', { width: 0, height: 0 }],
  ])('area %j at %s gives %j', (area, ratio, expected) => {
    expect(canvasSize(area, ratio)).toEqual(expected);
  });
});

describe('moving a layer', () => {
  const start = { x: 10, y: 10, width: 20, height: 10 };
  // On an 800-pixel canvas 8 pixels are 1 % across; on 450 pixels they are about 1.78 % down.
  it.each([
    ['centre near 50 snaps to 50', { x: 30.6, y: 0 }, [], false, { x: 40, y: 10 }, { x: 50, y: null }],
    ['Alt moves freely', { x: 30.6, y: 0 }, [], true, { x: 40.6, y: 10 }, { x: null, y: null }],
    ['8 px on 800 px is 1 %: just inside snaps', { x: -9, y: 0 }, [], false, { x: 0, y: 10 }, { x: 0, y: null }],
    ['just outside 1 % stays', { x: 28.8, y: 0 }, [], false, { x: 38.8, y: 10 }, { x: null, y: null }],
    ['another layer\'s right edge is a target', { x: 54.5, y: 0 }, [shape('b', { x: 45, y: 60, width: 20, height: 5 })], false,
      { x: 65, y: 10 }, { x: 65, y: null }],
    ['hidden layers are no target', { x: 54.5, y: 0 }, [shape('b', { x: 45, y: 60, width: 20, height: 5 }, false)], false,
      { x: 64.5, y: 10 }, { x: null, y: null }],
    ['one decimal: 0.1 + 0.2 is 0.3', { x: 0.2, y: 0 }, [], true, { x: 10.2, y: 10 }, { x: null, y: null }],
  ])('%s', (_, delta, others, free, position, guides) => {
    const result = movedBox({ start, dx: delta.x, dy: delta.y, canvas: CANVAS, others, free });
    expect(result.box).toMatchObject(position);
    expect(result.guides).toEqual(guides);
  });

  it('ties go to the first edge tested (start before centre before end)', () => {
    // The start lands 0.5 from 50 and the end 0.5 from 100 (width 50): the start wins.
    const result = movedBox({ start: { x: 0, y: 20, width: 50, height: 10 }, dx: 49.5, dy: 0, canvas: CANVAS, others: [], free: false });
    expect(result.box.x).toBe(50);
  });

  it('reads non-finite values as 0', () => {
    const result = movedBox({ start: { x: NaN, y: Infinity, width: 20, height: 10 }, dx: 0.1, dy: NaN, canvas: CANVAS, others: [], free: true });
    expect(result.box).toEqual({ x: 0.1, y: 0, width: 20, height: 10 });
  });
});

describe('resizing a layer', () => {
  const start = { x: 10, y: 40, width: 20, height: 10 };
  it.each<[string, Handle, number, number, Partial<Box>]>([
    ['left handle past the right edge keeps the right edge and a width of 1', 'w', 35, 0, { x: 29, width: 1 }],
    ['top handle past the bottom keeps the bottom and a height of 0.2', 'n', 0, 30, { y: 49.8, height: 0.2 }],
    ['corner moves both dragged edges only', 'se', 5.33, 5.02, { x: 10, y: 40, width: 25.3, height: 15 }],
    ['bottom handle cannot pass the top', 's', 0, -20, { y: 40, height: 0.2 }],
  ])('%s', (_, handle, dx, dy, expected) => {
    expect(resizedBox({ start, dx, dy, canvas: { width: 10_000, height: 10_000 * 9 / 16 }, others: [], free: handle === 'se', handle }).box)
      .toMatchObject(expected);
  });

  it('snaps only the dragged edge and draws its guide', () => {
    const result = resizedBox({ start, dx: 19.6, dy: 0, canvas: CANVAS, others: [], free: false, handle: 'e' });
    expect(result.box).toEqual({ x: 10, y: 40, width: 40, height: 10 });
    expect(result.guides).toEqual({ x: 50, y: null });
  });
});
