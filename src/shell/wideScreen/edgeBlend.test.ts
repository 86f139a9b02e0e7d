import { describe, expect, it } from 'vitest';
import { BLEND_STOPS, blend, blendMask } from './edgeBlend';

describe('blend', () => {
  it.each([
    [1, 0.5],
    [2.2, 0.7297],
  ])('gives the mid band at gamma %s as %s', (gamma, expected) => {
    expect(blend(0.5, gamma)).toBeCloseTo(expected, 4);
  });

  it.each([1, 1.8, 2.2, 3])('adds up to full light across the seam at every stop (gamma %s)', (gamma) => {
    for (let i = 0; i < BLEND_STOPS; i++) {
      const t = i / (BLEND_STOPS - 1);
      expect(blend(t, gamma) ** gamma + blend(1 - t, gamma) ** gamma).toBeCloseTo(1, 10);
    }
  });

  it('clamps t and a gamma below 0.1', () => {
    expect([blend(-1, 2.2), blend(2, 2.2)]).toEqual([0, 1]);
    expect(blend(0.5, 0)).toBeCloseTo(0.5 ** 10, 10);
  });
});

describe('blendMask', () => {
  it('draws one 17-stop gradient per banded side, scaled into the box, intersected', () => {
    const mask = blendMask({ left: 200, right: 0, top: 0, bottom: 100, gamma: 2.2 }, 0.5, 2)!;
    const gradients = mask.maskImage.split('linear-gradient(').slice(1);
    expect(gradients.map((g) => g.split(',')[0])).toEqual(['to right', 'to top']);
    expect(gradients[0].match(/rgba\(/g)).toHaveLength(17);
    expect(gradients[0]).toContain('rgba(0,0,0,0.7297) 50.000px');
    expect(gradients[0]).toMatch(/rgb\(0,0,0\) 100\.000px\)/);
    expect(gradients[1]).toMatch(/rgb\(0,0,0\) 200\.000px\)/);
    expect([mask.maskComposite, mask.WebkitMaskComposite]).toEqual(['intersect', 'source-in']);
  });

  it('is absent without a band', () => {
    expect(blendMask(undefined, 1, 1)).toBeNull();
    expect(blendMask({ left: 0, right: 0, top: 0, bottom: 0, gamma: 2.2 }, 1, 1)).toBeNull();
  });
});
