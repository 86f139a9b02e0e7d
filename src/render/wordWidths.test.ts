import { afterEach, describe, expect, it, vi } from 'vitest';
import { forgetWordWidths, measuredWords } from './wordWidths';

// A canvas whose text is as wide as its letters times the size of its font, counting its calls.
function fakeCanvas() {
  const calls: string[] = [];
  const context = {
    font: '',
    letterSpacing: '0px',
    measureText(text: string) {
      calls.push(text);
      return { width: text.length * parseFloat(this.font.split(' ')[1]) };
    },
  };
  vi.spyOn(HTMLCanvasElement.prototype, 'getContext').mockReturnValue(context as unknown as CanvasRenderingContext2D);
  return calls;
}

const font = (sizePixels: number) => ({ family: '"Inter", sans-serif', weight: 700, sizePixels, letterSpacingPixels: 0 });

describe('word widths', () => {
  afterEach(() => {
    forgetWordWidths();
    vi.restoreAllMocks();
  });

  it('measures each word of a font once, until the fonts change', () => {
    const calls = fakeCanvas();
    expect(measuredWords('amor santo\nsanto  amor', font(10), 500)).toEqual({ lines: [[40, 50], [50, 0, 40]], space: 10, box: 500 });
    expect(calls.sort()).toEqual([' ', 'amor', 'santo']);
    // Another size is another font; the first one's widths are still kept.
    expect(measuredWords('amor', font(20), 500)?.lines).toEqual([[80]]);
    expect(measuredWords('santo amor', font(10), 500)?.lines).toEqual([[50, 40]]);
    expect(calls.length).toBe(5);
    forgetWordWidths();
    measuredWords('amor', font(10), 500);
    expect(calls.length).toBe(7);
  });
});
