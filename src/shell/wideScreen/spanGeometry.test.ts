import { describe, expect, it } from 'vitest';
import { defaultScreenSetup, type ScreenSetup, type Slice } from '../../model/screenSetup';
import { builtinLayouts } from '../../render/builtinLayouts';
import { restoreSpanFrame } from './spanFrame';
import { sliceBoxes } from './spanGeometry';

const slice = (id: string, source: Slice['source'], display: Slice['display'], extra: Partial<Slice> = {}): Slice => ({ id, name: id, source, display, ...extra });
const setupOf = (...slices: Slice[]): ScreenSetup => ({ ...defaultScreenSetup(), slices });

describe('sliceBoxes', () => {
  it('places boxes relative to the union bounds in page units at a device pixel ratio of 1.5', () => {
    const boxes = sliceBoxes(setupOf(
      slice('a', { x: 0, y: 0, w: 1920, h: 1080 }, { x: -1920, y: 0, w: 1920, h: 1080 }),
      slice('b', { x: 1920, y: 0, w: 1920, h: 1080 }, { x: 0, y: 0, w: 2880, h: 1620 }),
    ), 1.5);
    expect(boxes.map(({ left, top, width, height }) => [left, top, width, height])).toEqual([[0, 0, 1280, 720], [1280, 0, 1920, 1080]]);
    expect(boxes.map(({ sx, sy }) => [sx, sy])).toEqual([[1280 / 1920, 720 / 1080], [1, 1]]);
  });

  it('scales a zero-size source as one pixel and leaves unpinned or all-zero corners unwarped', () => {
    const zero = [{ x: 0, y: 0 }, { x: 0, y: 0 }, { x: 0, y: 0 }, { x: 0, y: 0 }] as Slice['corners'];
    const [box] = sliceBoxes(setupOf(slice('a', { x: 0, y: 0, w: 0, h: 0 }, { x: 0, y: 0, w: 100, h: 50 }, { corners: zero })), 1);
    expect([box.sx, box.sy, box.warp, box.mask]).toEqual([100, 50, null, null]);
  });

  it('divides corner offsets by the ratio before warping', () => {
    const corners = [{ x: 30, y: 0 }, { x: 0, y: 0 }, { x: 0, y: 0 }, { x: 0, y: 0 }] as Slice['corners'];
    const [box] = sliceBoxes(setupOf(slice('a', { x: 0, y: 0, w: 200, h: 100 }, { x: 0, y: 0, w: 300, h: 150 }, { corners })), 1.5);
    const m = box.warp!.slice(9, -1).split(',').map(Number);
    // The top-left corner (0, 0) goes to (c, f) / 1: the offset in page units.
    expect([m[12], m[13]]).toEqual([20, 0]);
  });
});

describe('restoreSpanFrame', () => {
  const layoutFor = () => builtinLayouts()[0];
  const frame = { theme: {}, content: 'Santo', isLive: true, type: 'main', layout: builtinLayouts()[0] };

  it.each([
    ['no frame at all', 'x', null],
    ['a layout without layers', { ...frame, layout: { id: 'l' } }, null],
  ])('is null for %s, so the page keeps its last frame', (_, value, expected) => {
    expect(restoreSpanFrame(value, layoutFor)).toBe(expected);
  });

  it('draws nothing without a set-up or a layout, and reads the pattern switch', () => {
    const { layout: _layout, ...withoutLayout } = frame;
    expect(restoreSpanFrame({ ...frame, testPattern: 'sim' }, layoutFor)).toMatchObject({ setup: null, testPattern: false });
    expect(restoreSpanFrame({ ...withoutLayout, screenSetup: {} }, layoutFor)!.setup).toBeNull();
    expect(restoreSpanFrame({ ...frame, screenSetup: { canvas: { width: 100 } }, testPattern: true }, layoutFor)).toMatchObject({
      setup: { canvas: { width: 100, height: 1080 }, slices: [] },
      testPattern: true,
    });
  });
});
