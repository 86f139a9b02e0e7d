// Test page: draws the slide renderer in a box of a given size from a description sent by the
// test (window.renderHarness.show), records the first frames of a new surface, and can step
// through slides for the benchmark.
import '../../../src/app/fonts.css';
import { flushSync } from 'react-dom';
import { createRoot } from 'react-dom/client';
import { builtinLayouts } from '../../../src/render/builtinLayouts';
import type { RenderMode, SlideData, UnitBasis } from '../../../src/model/layoutTypes';
import { listenToFitTimes } from '../../../src/render/fitTiming';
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

export interface FirstDrawOptions {
  /** Selector of the fitted text whose size is sampled. */
  text: string;
  /** Keep the surface that is on the page (a change of layout) rather than making a new one. */
  keep?: boolean;
  /** Make the surface at size 0, then give it the requested size one frame later. */
  hiddenFirst?: boolean;
}

/** The fitted text as a frame shows it; `visible` is false while hidden or on an unsized stage. */
export interface FrameSample {
  fontSize: number;
  visible: boolean;
}

const FRAMES_SAMPLED = 5;

// Fitting reads the slide text's height once per layout it makes; counting those reads counts
// its layouts.
let fitLayouts = 0;
// Layout reads are timed to tell the first layout inside each fit (whichever read forces it: the
// new slide's style and layout, which a change needs with or without a fit) from the rest of the
// fit's time.
let layoutReads: { start: number; end: number }[] = [];
const fitTime = { total: 0, beyondFirstLayout: 0 };
function timeReads(prototype: object, property: string, count = false) {
  const { get } = Object.getOwnPropertyDescriptor(prototype, property)!;
  Object.defineProperty(prototype, property, {
    configurable: true,
    get(this: HTMLElement) {
      if (count && this.hasAttribute('data-slide-text')) fitLayouts += 1;
      const start = performance.now();
      const value = get!.call(this);
      layoutReads.push({ start, end: performance.now() });
      return value;
    },
  });
}
timeReads(HTMLElement.prototype, 'offsetHeight', true);
timeReads(Element.prototype, 'clientWidth');
timeReads(Element.prototype, 'clientHeight');
listenToFitTimes((started, ended) => {
  const first = layoutReads.find((read) => read.start >= started);
  fitTime.total += ended - started;
  fitTime.beyondFirstLayout += ended - started - (first ? first.end - first.start : 0);
  layoutReads = [];
});

const stage = document.getElementById('stage')!;
let root = createRoot(stage);

function sizeStage(width: number, height: number) {
  stage.style.width = `${width}px`;
  stage.style.height = `${height}px`;
}

function draw(spec: HarnessSpec) {
  const layout = builtinLayouts().find((entry) => entry.id === spec.layoutId);
  if (!layout) throw new Error(`layout desconhecido: ${spec.layoutId}`);
  sizeStage(spec.width, spec.height);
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

function newSurface() {
  root.unmount();
  root = createRoot(stage);
}

function timeDraw(spec: HarnessSpec): number {
  const start = performance.now();
  draw(spec);
  // Reading layout flushes any style and layout work the draw left pending.
  void document.body.offsetHeight;
  return performance.now() - start;
}

const nextFrame = () => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
const frameStart = () => new Promise((resolve) => requestAnimationFrame(resolve));

function sampleText(selector: string, into: FrameSample[]) {
  const element = document.querySelector(selector);
  if (!element) return;
  const style = getComputedStyle(element);
  const stageBox = stage.getBoundingClientRect();
  into.push({ fontSize: parseFloat(style.fontSize), visible: style.visibility !== 'hidden' && stageBox.width > 0 && stageBox.height > 0 });
}

declare global {
  interface Window {
    renderHarness: {
      show(spec: HarnessSpec): Promise<void>;
      /**
       * Draws a surface and samples its fitted text right after the draw and at the start of each
       * of the next frames, before anything else that frame runs: what the frame would paint
       * without the fitting's own frame work.
       */
      firstDraw(spec: HarnessSpec, options: FirstDrawOptions): Promise<FrameSample[]>;
      /** Draws the requested slide synchronously; returns script + style + layout time in milliseconds. */
      timeChange(spec: HarnessSpec): number;
      /** The same for a new surface made with the slide already on it (the old one is removed first). */
      timeFirstDraw(spec: HarnessSpec): number;
      nextFrame(): Promise<unknown>;
      /** Layouts of slide text made by fitting since the last call. */
      takeFitLayouts(): number;
      /** Milliseconds spent inside fits since the last call, and the part after each fit's first layout. */
      takeFitTime(): { total: number; beyondFirstLayout: number };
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
  async firstDraw(spec, { text, keep = false, hiddenFirst = false }) {
    await document.fonts.ready;
    if (!keep) newSurface();
    const samples: FrameSample[] = [];
    draw(hiddenFirst ? { ...spec, width: 0, height: 0 } : spec);
    sampleText(text, samples);
    if (hiddenFirst) {
      await nextFrame();
      sizeStage(spec.width, spec.height);
    }
    for (let frame = 0; frame < FRAMES_SAMPLED; frame += 1) {
      await frameStart();
      sampleText(text, samples);
    }
    return samples;
  },
  timeChange: timeDraw,
  timeFirstDraw(spec) {
    newSurface();
    return timeDraw(spec);
  },
  nextFrame,
  takeFitLayouts() {
    const count = fitLayouts;
    fitLayouts = 0;
    return count;
  },
  takeFitTime() {
    const taken = { ...fitTime };
    fitTime.total = 0;
    fitTime.beyondFirstLayout = 0;
    return taken;
  },
};
