import { describe, expect, it } from 'vitest';
import { firstTrial, fitFactor } from './autoFit';
import { wrappedLineCount, type TextWidths } from './textWrap';

// A fake layout engine: the text's height grows with its size in whole wrapped lines.
function fakeText(lineHeightAtBase: number, lines: (factor: number) => number) {
  const calls: number[] = [];
  const measure = (factor: number) => {
    calls.push(factor);
    return lines(factor) * lineHeightAtBase * factor;
  };
  return { measure, calls };
}

// A closer one: words wrapped greedily into the box width, heights snapped to 1/64 px as a
// browser's layout does. `widths` are what the renderer would read from such a layout.
function wrappedText(text: string, font: Font, boxWidth: number, basePixels: number) {
  const calls: number[] = [];
  const em = basePixels * font.charWidth;
  const widths: TextWidths = {
    lines: text.split('\n').map((line) => line.split(' ').map((word) => word.length * em)),
    space: em,
    box: boxWidth,
  };
  const lineHeightAt = (factor: number) => basePixels * factor * font.lineHeight;
  const measure = (factor: number) => {
    calls.push(factor);
    return Math.round(wrappedLineCount(widths, factor) * lineHeightAt(factor) * 64) / 64;
  };
  return { measure, lineHeightAt, widths, calls };
}

interface Font {
  charWidth: number;
  lineHeight: number;
}

// The rule as written: eight halvings between 0.4 and 1 after one layout at the base size.
function plainSearch(room: number, measure: (factor: number) => number) {
  let layouts = 1;
  if (measure(1) <= room) return { factor: 1, layouts };
  let low = 0.4;
  let high = 1;
  let best = 0.4;
  for (let step = 0; step < 8; step += 1) {
    const middle = (low + high) / 2;
    layouts += 1;
    if (measure(middle) <= room) {
      best = middle;
      low = middle;
    } else {
      high = middle;
    }
  }
  return { factor: Math.max(0.4, 0.97 * best), layouts };
}

const ONE_STEP = (0.97 * 0.6) / 256 + 1e-12;

describe('automatic fitting', () => {
  it('never enlarges text that fits and lays it out once', () => {
    const text = fakeText(100, () => 2);
    expect(fitFactor(500, text.measure)).toBe(1);
    expect(text.calls).toEqual([1]);
  });

  it('keeps the 40 % floor when nothing fits, and factor 1 without room', () => {
    const text = fakeText(100, () => 50);
    expect(fitFactor(100, text.measure)).toBe(0.4);
    expect(text.calls.length).toBeLessThanOrEqual(9);
    expect(fitFactor(0, text.measure)).toBe(1);
    expect(fitFactor(-5, text.measure)).toBe(1);
  });

  it('finds the largest fitting size less 3 % when wrapping changes below it', () => {
    // 8 lines at base are 800 px high; wrapping takes a line away below factor 0.7.
    const text = fakeText(100, (factor) => (factor < 0.7 ? 7 : 8));
    const factor = fitFactor(500, text.measure);
    expect(text.calls.length).toBeLessThanOrEqual(9);
    expect(factor).toBeCloseTo(plainSearch(500, fakeText(100, (f) => (f < 0.7 ? 7 : 8)).measure).factor, 9);
  });

  const verse = 'Porque Deus amou o mundo de tal maneira que deu o seu Filho unigênito para que todo aquele que nele crê';
  const texts: Record<string, string> = {
    hymn: ['Grande é o Senhor e mui digno de louvor', 'Na cidade do nosso Deus, seu santo monte', 'Alegria de toda a terra', 'Grande é o Senhor'].join('\n'),
    'long lines': Array.from({ length: 4 }, () => verse).join('\n'),
    verses: Array.from({ length: 14 }, (_, i) => `${i + 1}. ${verse.slice(0, 40 + i * 4)}`).join('\n'),
    'sixty short lines': Array.from({ length: 60 }, (_, i) => `Santo ${i + 1}`).join('\n'),
    'one long word': 'Aleluiaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\nAmém',
  };
  // Width and height left for the text, and the surface width that sets the layout pixel.
  const boxes = {
    projector: { width: 1766.4, room: 926.4, surface: 1920 },
    thumbnail: { width: 294.4, room: 154.4, surface: 320 },
    'stage text': { width: 1766.4, room: 507.6, surface: 1920 },
    'lower third': { width: 1728, room: 140.4, surface: 1920 },
  };
  const fonts: Record<string, Font> = {
    narrow: { charWidth: 0.45, lineHeight: 1 },
    regular: { charWidth: 0.52, lineHeight: 1.2 },
    wide: { charWidth: 0.62, lineHeight: 1.5 },
  };
  const sizes = [48, 96, 160];

  const cases = Object.entries(texts).flatMap(([textName, text]) =>
    Object.entries(boxes).flatMap(([boxName, box]) =>
      Object.entries(fonts).flatMap(([fontName, font]) =>
        sizes.map((size) => ({ name: `${textName}, ${boxName}, ${fontName} ${size}`, text, box, font, basePixels: (size * box.surface) / 1920 })),
      ),
    ),
  );

  // What the search is told besides heights: nothing, line heights, or line heights and a
  // prediction of the wrapping, exact or made from widths a few percent off; and whether it starts
  // where the prediction fits (worked out before any layout, from the room as last measured)
  // rather than at the base size. A room that changed since it was measured can cost text that
  // fits one layout more than the plain search, never a factor further off.
  const hints = [
    { name: 'from heights alone', lines: false, misjudged: undefined, start: undefined },
    { name: 'with line heights', lines: true, misjudged: undefined, start: undefined },
    { name: 'with an exact wrapping prediction', lines: true, misjudged: 1, start: undefined },
    { name: 'with a prediction from words 4 % too wide', lines: true, misjudged: 1.04, start: undefined },
    { name: 'with a prediction from words 4 % too narrow', lines: true, misjudged: 0.96, start: undefined },
    { name: 'started from an exact prediction', lines: true, misjudged: 1, start: 1 },
    { name: 'started from words 4 % too wide', lines: true, misjudged: 1.04, start: 1 },
    { name: 'started from words 4 % too narrow', lines: true, misjudged: 0.96, start: 1 },
    { name: 'started from a room since grown by 10 %', lines: true, misjudged: 1, start: 0.9 },
    { name: 'started from a room since shrunk by 10 %', lines: true, misjudged: 1, start: 1.1 },
  ];
  it.each(hints)('gives the plain search factor within one step over texts, boxes and fonts, $name', ({ lines, misjudged, start }) => {
    let layouts = 0;
    let plainLayouts = 0;
    for (const { name, text, box, font, basePixels } of cases) {
      const plain = plainSearch(box.room, wrappedText(text, font, box.width, basePixels).measure);
      const fitted = wrappedText(text, font, box.width, basePixels);
      const linesAt = misjudged === undefined ? undefined : (factor: number) => wrappedLineCount(fitted.widths, factor * misjudged);
      const lineHeightAt = lines ? fitted.lineHeightAt : undefined;
      const first = start === undefined || !linesAt ? undefined : firstTrial(box.room * start, fitted.lineHeightAt, linesAt);
      const factor = fitFactor(box.room, fitted.measure, { lineHeightAt, linesAt, start: first });
      expect(Math.abs(factor - plain.factor), name).toBeLessThanOrEqual(ONE_STEP);
      expect(fitted.calls.length, name).toBeLessThanOrEqual(Math.min(9, plain.layouts + (start === undefined || start === 1 ? 0 : 1)));
      layouts += fitted.calls.length;
      plainLayouts += plain.layouts;
    }
    // The guesses are what make fitting cheap: most fits need two or three layouts, and one or
    // two when started where an exact prediction fits.
    const bound = misjudged !== 1 ? 4 : start === 1 ? 1.5 : 2.5;
    expect(layouts / cases.length).toBeLessThan(bound);
    expect(plainLayouts / cases.length).toBeGreaterThan(5);
  });

  it('takes the prediction at its word for the last candidate that the line counts leave open', () => {
    // The hymn fits at the predicted size, and with as many lines two sizes up it would already
    // be too high: only the size between is open, and the prediction answers for it.
    const { width, room } = boxes.projector;
    const hymn = () => wrappedText(texts.hymn, fonts.regular, width, 160);
    const fitted = hymn();
    const factor = fitFactor(room, fitted.measure, { lineHeightAt: fitted.lineHeightAt, linesAt: (f) => wrappedLineCount(fitted.widths, f) });
    expect(fitted.calls).toHaveLength(2);
    expect(Math.abs(factor - plainSearch(room, hymn().measure).factor)).toBeLessThanOrEqual(ONE_STEP);
  });
});
