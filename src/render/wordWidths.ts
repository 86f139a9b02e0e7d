// The widths of a text's words in a given font, measured on a canvas rather than read from a
// layout, so that the wrapping of a text can be predicted before it is laid out at all (see
// textWrap). A canvas shapes with the same fonts as the page (the document's web fonts included)
// and keeps its own cache of shaped words, so the words a service repeats cost little.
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
  const canvas = canvasFor(font);
  if (!canvas) return undefined;
  return {
    lines: text.split('\n').map((line) => line.split(' ').map((word) => (word === '' ? 0 : canvas.measureText(word).width))),
    space: canvas.measureText(' ').width,
    box,
  };
}
