import { describe, expect, it } from 'vitest';
import { defaultScreenSetup, restoreScreenSetup } from './screenSetup';

const ids = { now: 1_700_000_000_000, random: () => 0.5 };
const slice = (extra: Record<string, unknown>) => ({ id: 's1', name: 'A', source: { x: 0, y: 0, w: 100, h: 50 }, display: { x: 0, y: 0, w: 100, h: 50 }, ...extra });

describe('restoreScreenSetup', () => {
  it.each([
    ['not an object', null],
    ['a list', []],
    ['a text', 'tela'],
  ])('gives the default for %s', (_, value) => {
    expect(restoreScreenSetup(value, ids)).toEqual(defaultScreenSetup());
  });

  it('merges top-level keys over the default and keeps a good set-up as it is', () => {
    const good = { canvas: { width: 5360, height: 1080 }, outputType: 'stage', slices: [slice({ blend: { left: 0, right: 200, top: 0, bottom: 0, gamma: 1.8 } })] };
    expect(restoreScreenSetup(good, ids)).toEqual(good);
    expect(restoreScreenSetup({ outputType: 'lobby' }, ids)).toEqual({ ...defaultScreenSetup(), outputType: 'lobby' });
  });

  it.each([
    ['obs as output type', { outputType: 'obs' }, (s: ReturnType<typeof restoreScreenSetup>) => expect(s.outputType).toBe('main')],
    ['canvas numbers rounded, ≥ 1, finite', { canvas: { width: 1919.6, height: 0 } }, (s: ReturnType<typeof restoreScreenSetup>) => expect(s.canvas).toEqual({ width: 1920, height: 1 })],
    ['canvas not finite', { canvas: { width: Infinity, height: '1080' } }, (s: ReturnType<typeof restoreScreenSetup>) => expect(s.canvas).toEqual({ width: 3840, height: 1080 })],
  ])('repairs %s', (_, value, check) => {
    check(restoreScreenSetup(value, ids));
  });

  it('repairs each slice field on its own', () => {
    const [restored] = restoreScreenSetup({
      slices: [slice({
        name: 7,
        source: { x: 10.4, y: NaN, w: -5, h: 50 },
        display: { x: -1920.2, y: 0, w: 0, h: 'x' },
        blend: { left: -3, right: 200.6, gamma: 'alto' },
        corners: [{ x: 1, y: 2 }, { x: 3, y: 4 }, { x: 5, y: 6 }],
        monitorName: 3,
      })],
    }, ids).slices;
    expect(restored).toEqual({
      id: 's1',
      name: 'Tela 1',
      source: { x: 10, y: 0, w: 0, h: 50 },
      display: { x: -1920, y: 0, w: 1, h: 1 },
      blend: { left: 0, right: 201, top: 0, bottom: 0, gamma: 2.2 },
    });
  });

  it('drops non-object slices and replaces missing or repeated ids', () => {
    const { slices } = restoreScreenSetup({ slices: [slice({}), 'x', null, slice({}), slice({ id: '' })] }, ids);
    expect(slices).toHaveLength(3);
    expect(slices[0].id).toBe('s1');
    expect(new Set(slices.map((s) => s.id)).size).toBe(3);
    for (const s of slices.slice(1)) expect(s.id).toMatch(/^slice-[0-9a-z]+$/);
  });
});
