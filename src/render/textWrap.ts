// How many lines a text wraps into at a given size, worked out from the widths of its words at
// the base size, without laying it out again. Words, spaces and letter spacing all scale with the
// font size, so at factor f each width is f times its base width, and the lines break where a
// browser breaks them: before the first word that no longer fits, at a space. The count is a
// prediction (glyph advances are rounded per size, and a browser may also break at hyphens):
// fitting uses it to choose which sizes to lay out, never as an answer.

export interface TextWidths {
  /** Widths at factor 1 of the words of each line of the text (its line breaks kept). */
  lines: number[][];
  /** Width of one space at factor 1. */
  space: number;
  /** Width the text wraps in; it does not change with the size. */
  box: number;
}

// Widths a browser measures carry rounding; a word that overshoots by less still fits.
const WIDTH_SLACK = 0.01;

/** Lines of the text at base size × factor. */
export function wrappedLineCount({ lines, space, box }: TextWidths, factor: number): number {
  let count = 0;
  for (const words of lines) {
    count += 1;
    let used = 0;
    for (const [index, word] of words.entries()) {
      const width = word * factor;
      const next = index === 0 ? width : used + space * factor + width;
      if (index > 0 && next > box + WIDTH_SLACK) {
        count += 1;
        used = width;
      } else {
        used = next;
      }
    }
  }
  return count;
}
