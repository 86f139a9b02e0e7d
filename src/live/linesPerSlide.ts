// How many lyric lines make one display slide. Stored themes come from other devices and old
// versions, so anything that is not a whole number of at least one line falls through to the next
// source instead of producing empty or fractional chunks.
import type { SlideItem } from '../model/slideItem';

export const DEFAULT_LINES_PER_SLIDE = 4;

/** A usable line count from a stored value, or null when it is unset, zero or malformed. */
export function usableLineCount(value: unknown): number | null {
  if (typeof value !== 'number' || !Number.isFinite(value) || value < 1) return null;
  return Math.floor(value);
}

/** The item's own lines per slide, else the working theme's, else 4. */
export function effectiveLinesPerSlide(
  item: Pick<SlideItem, 'theme'> | null | undefined,
  globalTheme: { linesPerSlide?: number | null } | null | undefined,
): number {
  return (
    usableLineCount(item?.theme?.linesPerSlide) ??
    usableLineCount(globalTheme?.linesPerSlide) ??
    DEFAULT_LINES_PER_SLIDE
  );
}

/** Consecutive groups of at most `size` lines; a malformed size counts as the default. */
export function chunkLines(lines: readonly string[], size: number): string[][] {
  const step = usableLineCount(size) ?? DEFAULT_LINES_PER_SLIDE;
  const chunks: string[][] = [];
  for (let start = 0; start < lines.length; start += step) {
    chunks.push(lines.slice(start, start + step));
  }
  return chunks;
}

/** The non-empty lines of a text, each trimmed; "\r\n" counts as one break. */
export function cleanLines(text: string): string[] {
  return text
    .split(/\r?\n/)
    .map((line) => line.trim())
    .filter((line) => line !== '');
}
