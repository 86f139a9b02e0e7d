// The theme's aspect ratio ("16:9") as numbers, read leniently: every surface that sizes itself
// from a theme (outputs, previews, thumbnails) agrees on what an unreadable value means.

export interface AspectRatio {
  width: number;
  height: number;
}

const DEFAULT_RATIO: AspectRatio = { width: 16, height: 9 };
const RATIO = /^\s*(\d+(?:\.\d+)?)\s*:\s*(\d+(?:\.\d+)?)\s*$/;

/** "W:H" with positive numbers; anything unreadable counts as 16:9. */
export function parseAspectRatio(text: unknown): AspectRatio {
  const match = typeof text === 'string' ? RATIO.exec(text) : null;
  if (!match) return DEFAULT_RATIO;
  const width = Number(match[1]);
  const height = Number(match[2]);
  return width > 0 && height > 0 ? { width, height } : DEFAULT_RATIO;
}
