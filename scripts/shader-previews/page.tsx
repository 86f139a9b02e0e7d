// Build-time page: draws one effect with its default parameters, frozen at a fixed time, and
// hands back the picture as WebP. Driven by scripts/make-shader-previews.mjs.
import { flushSync } from 'react-dom';
import { createRoot } from 'react-dom/client';
import { AnimatedBackground } from '../../src/render/AnimatedBackground';
import { effectDefaultParameters, loadShaderLibrary } from '../../src/render/shaderLibrary';

/** Milliseconds into the animation: far enough for moving effects to show their character. */
const PREVIEW_FRAME = 6000;

const box = document.getElementById('box')!;
const root = createRoot(box);
const frames = (n: number) =>
  new Promise<void>((resolve) => {
    const step = (left: number) => (left === 0 ? resolve() : requestAnimationFrame(() => step(left - 1)));
    step(n);
  });

declare global {
  interface Window {
    previewOf(shaderId: string): Promise<string>;
  }
}

window.previewOf = async (shaderId) => {
  const library = await loadShaderLibrary();
  flushSync(() => root.render(null));
  flushSync(() =>
    root.render(
      <AnimatedBackground
        key={shaderId}
        shaderId={shaderId}
        params={effectDefaultParameters(library, shaderId)}
        animated={false}
        frame={PREVIEW_FRAME}
        webGlContextAttributes={{ preserveDrawingBuffer: true }}
      />,
    ),
  );
  for (let wait = 0; wait < 200 && !box.querySelector('canvas'); wait += 1) await frames(1);
  const canvas = box.querySelector('canvas');
  if (!canvas) throw new Error(`sem canvas para ${shaderId}`);
  // Let the shader compile, the picture inputs load and the frame be drawn.
  await new Promise((resolve) => setTimeout(resolve, 400));
  await frames(3);
  return canvas.toDataURL('image/webp', 0.85);
};
