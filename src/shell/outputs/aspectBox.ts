// The box an output draws in: the theme's aspect ratio, as large as the window allows, centred,
// the rest black. Pure CSS lengths, so the page never measures the window or lays out again when
// it changes size.
import { parseAspectRatio } from '../../render/aspectRatio';

export { parseAspectRatio };

/** Width at most the window height × W/H, height at most the window width × H/W. */
export function aspectBoxSize(text: unknown): { width: string; height: string } {
  const { width, height } = parseAspectRatio(text);
  return {
    width: `min(100vw, calc(100vh * ${width} / ${height}))`,
    height: `min(100vh, calc(100vw * ${height} / ${width}))`,
  };
}
