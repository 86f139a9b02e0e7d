// The widths of a text's words in a given font, measured on a canvas rather than read from a
// layout, so that the wrapping of a text can be predicted before it is laid out at all (see
// textWrap). A canvas shapes with the same fonts as the page (the document's web fonts included).
// Widths are kept per font: a service repeats its words (a chorus, every output fitting the same
// slide), and a call into the canvas costs far more than a look-up, even when the canvas has
// shaped the word before.
import type { TextWidths } from './textWrap';

export interface WordFont {
  /** A CSS font-family list. */
  family: string;
  weight: number;
  sizePixels: number;
  letterSpacingPixels: number;
}

let context: CanvasRenderingContext2D | null | undefined;
let contextFont = '';

// Bounds on what is kept: a few typefaces and sizes of a service, the words of its songs.
const FONTS_KEPT = 16;
const WORDS_KEPT_PER_FONT = 4096;
const widthsByFont = new Map<string, Map<string, number>>();

/** Forgets every width kept: text metrics changed (a web font finished loading). */
export function forgetWordWidths(): void {
  widthsByFont.clear();
}

function keptWidths(font: WordFont): Map<string, number> {
  const key = `${font.weight} ${font.sizePixels}px ${font.family} ${font.letterSpacingPixels}`;
  let widths = widthsByFont.get(key);
  if (!widths || widths.size > WORDS_KEPT_PER_FONT) {
    if (!widths && widthsByFont.size >= FONTS_KEPT) widthsByFont.clear();
    widths = new Map();
    widthsByFont.set(key, widths);
  }
  return widths;
}

function canvasFor(font: WordFont): CanvasRenderingContext2D | null {
  context ??= document.createElement('canvas').getContext('2d');
  if (!context) return null;
  const shorthand = `${font.weight} ${font.sizePixels}px ${font.family}`;
  if (shorthand !== contextFont) {
    context.font = shorthand;
    contextFont = shorthand;
  }
  // Letter spacing on a canvas is recent; without it a spaced font cannot be measured here.
  if (!('letterSpacing' in context)) return font.letterSpacingPixels === 0 ? context : null;
  const spacing = `${font.letterSpacingPixels}px`;
  if (context.letterSpacing !== spacing) context.letterSpacing = spacing;
  return context;
}

/** The widths of the words of each line of `text` in `font`, wrapping in `box` pixels. */
export function measuredWords(text: string, font: WordFont, box: number): TextWidths | undefined {
  const widths = keptWidths(font);
  let canvas: CanvasRenderingContext2D | null | undefined;
  const width = (word: string): number | undefined => {
    let measured = widths.get(word);
    if (measured === undefined) {
      canvas ??= canvasFor(font);
      if (!canvas) return undefined;
      measured = canvas.measureText(word).width;
      widths.set(word, measured);
    }
    return measured;
  };
  const space = width(' ');
  if (space === undefined) return undefined;
  const lines: number[][] = [];
  for (const line of text.split('\n')) {
    const words: number[] = [];
    for (const word of line.split(' ')) {
      const measured = word === '' ? 0 : width(word);
      if (measured === undefined) return undefined;
      words.push(measured);
    }
    lines.push(words);
  }
  return { lines, space, box };
}
