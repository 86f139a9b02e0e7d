// The box an output draws in: the theme's aspect ratio, as large as the window allows, centred,
// the rest black. Pure CSS lengths, so the page never measures the window or lays out again when
// it changes size.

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

/** Width at most the window height × W/H, height at most the window width × H/W. */
export function aspectBoxSize(text: unknown): { width: string; height: string } {
  const { width, height } = parseAspectRatio(text);
  return {
    width: `min(100vw, calc(100vh * ${width} / ${height}))`,
    height: `min(100vh, calc(100vw * ${height} / ${width}))`,
  };
}
