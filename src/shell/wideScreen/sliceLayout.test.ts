import { describe, expect, it } from 'vitest';
import { defaultScreenSetup, type Slice } from '../../model/screenSetup';
import { newSlice, sourceOverlaps, tileSideBySide, unionBounds } from './sliceLayout';
import { preselectedMonitors, type WideMonitor } from './monitors';

const monitor = (name: string, x: number, width = 1920, height = 1080, y = 0): WideMonitor => ({ name, x, y, width, height });
const tile = (monitors: WideMonitor[], overlap: number) => tileSideBySide(monitors, overlap, defaultScreenSetup(), 1000, () => 0);
const geometry = (slices: Slice[]) => slices.map((s) => [s.name, s.monitorName, s.source, s.display, s.blend && [s.blend.left, s.blend.right]]);

describe('tileSideBySide', () => {
  it('puts two monitors side by side without overlap', () => {
    const setup = tile([monitor('B', 1920), monitor('A', 0)], 0);
    expect(setup.canvas).toEqual({ width: 3840, height: 1080 });
    expect(geometry(setup.slices)).toEqual([
      ['Tela 1', 'A', { x: 0, y: 0, w: 1920, h: 1080 }, { x: 0, y: 0, w: 1920, h: 1080 }, undefined],
      ['Tela 2', 'B', { x: 1920, y: 0, w: 1920, h: 1080 }, { x: 1920, y: 0, w: 1920, h: 1080 }, undefined],
    ]);
    expect(unionBounds(setup.slices)).toEqual({ x: 0, y: 0, w: 3840, h: 1080 });
  });

  it('shares the overlap between three projectors and blends only inner edges', () => {
    const setup = tile([monitor('P1', 0), monitor('P2', 1920), monitor('P3', 3840)], 200);
    expect(setup.canvas).toEqual({ width: 5360, height: 1080 });
    expect(setup.slices.map((s) => s.source.x)).toEqual([0, 1720, 3440]);
    expect(setup.slices.map((s) => [s.blend!.left, s.blend!.right, s.blend!.gamma])).toEqual([[0, 200, 2.2], [200, 200, 2.2], [200, 0, 2.2]]);
    expect(new Set(setup.slices.map((s) => s.id)).size).toBe(3);
  });

  it('takes the tallest monitor as the canvas height and keeps each source its own height', () => {
    const setup = tile([monitor('A', 0, 1280, 720), monitor('B', 1280, 1920, 1200)], 0);
    expect(setup.canvas).toEqual({ width: 3200, height: 1200 });
    expect(setup.slices.map((s) => s.source.h)).toEqual([720, 1200]);
  });

  it('tiles one monitor into one full slice without blend', () => {
    const setup = tile([monitor('Solo', 100, 1600, 900, 50)], 300);
    expect(setup.canvas).toEqual({ width: 1600, height: 900 });
    expect(setup.slices[0].blend).toEqual({ left: 0, right: 0, top: 0, bottom: 0, gamma: 2.2 });
    expect(setup.slices[0].display).toEqual({ x: 100, y: 50, w: 1600, h: 900 });
  });

  it('clamps the overlap to half the narrowest monitor so sources never run backwards', () => {
    const setup = tile([monitor('A', 0), monitor('B', 1920), monitor('C', 3840, 1280)], 2000);
    expect(setup.slices.map((s) => s.source.x)).toEqual([0, 1280, 2560]);
    expect(setup.slices[1].blend!.left).toBe(640);
  });
});

describe('newSlice', () => {
  const canvas = { width: 3840, height: 1080 };
  it('places the first slice on the selected monitor and names it after it', () => {
    const first = newSlice([], monitor('HDMI-1', 1920, 1280, 1024, 10), canvas, 5, () => 0);
    expect([first.name, first.monitorName, first.source, first.display]).toEqual(['Tela 1', 'HDMI-1', { x: 0, y: 0, w: 1280, h: 1024 }, { x: 1920, y: 10, w: 1280, h: 1024 }]);
  });

  it('puts the next slice after the rightmost ones, clamped into the canvas', () => {
    const first = newSlice([], null, canvas, 5);
    const second = newSlice([first], monitor('X', 0), canvas, 6);
    const third = newSlice([first, second], monitor('X', 0), canvas, 7);
    expect(first.display).toEqual({ x: 0, y: 0, w: 1920, h: 1080 });
    expect(second.monitorName).toBeUndefined();
    expect([second.source.x, second.display.x]).toEqual([1920, 1920]);
    expect([third.name, third.source.x, third.display.x]).toEqual(['Tela 3', 1920, 3840]);
  });
});

describe('unionBounds and sourceOverlaps', () => {
  it('covers displays left of and above the origin; nothing without slices', () => {
    const a = newSlice([], monitor('L', -1280, 1280, 1024, -200), { width: 3200, height: 1080 }, 1);
    const b = newSlice([a], monitor('R', 0), { width: 3200, height: 1080 }, 2);
    expect(unionBounds([a, { ...b, display: { x: 0, y: 0, w: 1920, h: 1080 } }])).toEqual({ x: -1280, y: -200, w: 3200, h: 1280 });
    expect(unionBounds([])).toBeNull();
  });

  it('labels each shared strip once with its width', () => {
    const setup = tile([monitor('P1', 0), monitor('P2', 1920), monitor('P3', 3840)], 200);
    expect(sourceOverlaps(setup.slices)).toEqual([
      { rect: { x: 1720, y: 0, w: 200, h: 1080 }, label: '↔ 200px' },
      { rect: { x: 3440, y: 0, w: 200, h: 1080 }, label: '↔ 200px' },
    ]);
    expect(sourceOverlaps(tile([monitor('A', 0), monitor('B', 1920)], 0).slices)).toEqual([]);
  });
});

describe('preselectedMonitors', () => {
  it.each([
    ['leaves out the monitor under the control window', 1920, ['Left', 'Centre']],
    ['works left of the origin', -100, ['Centre', 'Right']],
    ['takes the window\'s left edge, not its middle', 1919, ['Left', 'Right']],
    ['keeps all when the window is nowhere', 9000, ['Left', 'Centre', 'Right']],
  ])('%s', (_, left, expected) => {
    expect(preselectedMonitors([monitor('Left', -1920), monitor('Centre', 0), monitor('Right', 1920)], left)).toEqual(expected);
  });

  it('ticks a single monitor even under the control window', () => {
    expect(preselectedMonitors([monitor('Solo', 0)], 10)).toEqual(['Solo']);
  });
});
