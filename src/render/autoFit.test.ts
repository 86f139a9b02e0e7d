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

describe('automatic fitting with line counts', () => {
  // Text that wraps into more lines as it grows: the same answers with fewer layouts.
  const lineHeight = (factor: number) => 120 * factor;
  const cases = [
    { room: 900, lines: (f: number) => (f > 0.8 ? 9 : f > 0.6 ? 8 : 7) },
    { room: 500, lines: (f: number) => Math.ceil(12 * f) },
    { room: 300, lines: () => 20 },
    { room: 700, lines: () => 6 },
  ];
  it.each(cases)('matches the plain search in room $room', ({ room, lines }) => {
    const plain = fakeText(120, lines);
    const informed = fakeText(120, lines);
    expect(fitFactor(room, informed.measure, lineHeight)).toBe(fitFactor(room, plain.measure));
    expect(informed.calls.length).toBeLessThanOrEqual(plain.calls.length);
  });

  it('lays out only the trials the line counts seen so far cannot answer', () => {
    const text = fakeText(120, () => 10);
    fitFactor(900, text.measure, lineHeight);
    // Ten lines at full size bound every smaller size from above, so 0.7 is known to fit; sizes
    // above the largest fitting one still need a layout each.
    expect(text.calls).not.toContain(0.7);
    expect(text.calls.length).toBe(6);
  });
});
