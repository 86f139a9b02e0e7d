// Test page: draws the slide renderer in a box of a given size from a description sent by the
// test (window.renderHarness.show), and can step through slides for the benchmark.
import '../../../src/app/fonts.css';
import { flushSync } from 'react-dom';
import { createRoot } from 'react-dom/client';
import { builtinLayouts } from '../../../src/render/builtinLayouts';
import type { RenderMode, SlideData, UnitBasis } from '../../../src/model/layoutTypes';
import { SlideRenderer } from '../../../src/render/SlideRenderer';
import { normaliseTheme } from '../../../src/model/theme';

export interface HarnessSpec {
  layoutId: string;
  data: SlideData;
  theme?: Record<string, unknown>;
  width: number;
  height: number;
  mode?: RenderMode;
  transparent?: boolean;
  unitBasis?: UnitBasis;
}

const stage = document.getElementById('stage')!;
const root = createRoot(stage);

function draw(spec: HarnessSpec) {
  const layout = builtinLayouts().find((entry) => entry.id === spec.layoutId);
  if (!layout) throw new Error(`layout desconhecido: ${spec.layoutId}`);
  stage.style.width = `${spec.width}px`;
  stage.style.height = `${spec.height}px`;
  flushSync(() =>
    root.render(
      <SlideRenderer
        layout={layout}
        theme={normaliseTheme(spec.theme)}
        data={spec.data}
        mode={spec.mode ?? 'preview'}
        transparent={spec.transparent}
        unitBasis={spec.unitBasis}
      />,
    ),
  );
}

const nextFrame = () => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));

declare global {
  interface Window {
    renderHarness: {
      show(spec: HarnessSpec): Promise<void>;
      /** Draws the requested slide synchronously; returns script + style + layout time in milliseconds. */
      timeChange(spec: HarnessSpec): number;
      nextFrame(): Promise<unknown>;
    };
  }
}

window.renderHarness = {
  async show(spec) {
    await document.fonts.ready;
    draw(spec);
    await nextFrame();
    await document.fonts.ready;
    await nextFrame();
  },
  timeChange(spec) {
    const start = performance.now();
    draw(spec);
    // Reading layout flushes any style and layout work the change left pending.
    void document.body.offsetHeight;
    return performance.now() - start;
  },
  nextFrame,
};
