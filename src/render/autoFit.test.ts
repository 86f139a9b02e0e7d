import { describe, expect, it } from 'vitest';
import { fitFactor } from './autoFit';

// A fake layout engine: the text's height grows with its size in whole wrapped lines.
function fakeText(lineHeightAtBase: number, lines: (factor: number) => number) {
  const calls: number[] = [];
  const measure = (factor: number) => {
    calls.push(factor);
    return lines(factor) * lineHeightAtBase * factor;
  };
  return { measure, calls };
}

describe('automatic fitting', () => {
  it('never enlarges text that fits and lays it out once', () => {
    const text = fakeText(100, () => 2);
    expect(fitFactor(500, text.measure)).toBe(1);
    expect(text.calls).toEqual([1]);
  });

  it('finds the largest fitting size less 3 % in at most nine layouts', () => {
    // 8 lines at base are 800 px high; wrapping adds a line below factor 0.7.
    const text = fakeText(100, (factor) => (factor < 0.7 ? 7 : 8));
    const factor = fitFactor(500, text.measure);
    expect(text.calls.length).toBeLessThanOrEqual(9);
    expect(text.measure(factor / 0.97)).toBeLessThanOrEqual(500);
    expect(factor).toBeGreaterThan(0.97 * 0.69);
    expect(factor).toBeLessThan(0.97 * 0.72);
  });

  it('keeps the 40 % floor when nothing fits, and factor 1 without room', () => {
    const text = fakeText(100, () => 50);
    expect(fitFactor(100, text.measure)).toBe(0.4);
    expect(text.calls.length).toBe(9);
    expect(fitFactor(0, text.measure)).toBe(1);
    expect(fitFactor(-5, text.measure)).toBe(1);
  });
});
