// The page of the span window: one canvas drawn once per slice, each slice a clipping box at its
// place on the desktop showing its rectangle of the canvas, warped by its corner pin and faded by
// its blend bands. The slide is drawn with the layout pixel based on the canvas height, so text
// keeps its size however wide the canvas is. It keeps only its latest good frame: a malformed one
// is ignored and one that fails to draw puts the last drawn one back. The first slice's
// background clip keeps to the program's clip clock like every output's; the other copies of a
// video are held in step with the first.
import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import { SPAN_OUTPUT_ID } from '../../live/projection/screenRecords';
import { Drawn, FrameBoundary } from '../../render/FrameBoundary';
import { layoutStore } from '../../render/layoutStore';
import { SlideRenderer } from '../../render/SlideRenderer';
import type { BgVideoClock } from '../../render/videoClock';
import type { ScreenSetup } from '../../model/screenSetup';
import { recordFrameLatency } from '../outputs/frameLatency';
import { useChannelFrames, type Stamped } from '../outputs/useChannelFrames';
import { sliceColour } from './sliceColours';
import { sliceBoxes, type SliceBox } from './spanGeometry';
import { restoreSpanFrame, type SpanFrame } from './spanFrame';
import { TestPattern } from './TestPattern';
import { startVideoLockStep } from './videoLockStep';

export const NO_SLICES_TEXT = 'Nenhuma fatia configurada na Tela Ampla.';

const restoreSpan = (entry: unknown) => restoreSpanFrame(entry, (kind) => layoutStore().layoutForOutput(kind));
const nothingShown = (): Shown => ({ frame: null });

type Shown = Stamped<SpanFrame | null>;

/**
 * The slices' boxes, worked out again only when the set-up or the pixel ratio changes: every
 * frame carries the set-up anew, but a slide change leaves it as it was.
 */
function useSliceBoxes(setup: ScreenSetup | null, ratio: number): SliceBox[] {
  const key = setup ? JSON.stringify(setup) : '';
  return useMemo(() => (setup ? sliceBoxes(setup, ratio) : []), [key, ratio]);
}

interface SliceViewProps {
  box: SliceBox;
  index: number;
  span: SpanFrame;
  setup: ScreenSetup;
  /** The background clip's clock, for the first slice only: the lock-step holds the other copies to it. */
  clock: BgVideoClock | null;
}

function SliceView({ box, index, span, setup, clock }: SliceViewProps) {
  const { slice } = box;
  const { frame } = span;
  const data = {
    content: frame.content, nextContent: frame.nextContent, title: frame.songTitle, artist: frame.songArtist,
    tone: frame.songTone, reference: frame.reference, slideIndex: frame.slideIndex, totalSlides: frame.totalSlides,
  };
  return (
    <div
      data-testid="fatia"
      data-slice-id={slice.id}
      style={{
        position: 'absolute', left: box.left, top: box.top, width: box.width, height: box.height, overflow: 'hidden',
        transformOrigin: '0 0', transform: box.warp ?? undefined, ...box.mask,
      }}
    >
      <div
        data-testid="camada-canvas"
        style={{
          position: 'absolute', left: 0, top: 0, width: setup.canvas.width, height: setup.canvas.height, transformOrigin: '0 0',
          transform: `scale(${box.sx}, ${box.sy}) translate(${-slice.source.x}px, ${-slice.source.y}px)`,
        }}
      >
        {span.testPattern ? (
          <TestPattern width={setup.canvas.width} height={setup.canvas.height} />
        ) : (
          frame.isLive && <SlideRenderer layout={frame.layout} theme={frame.theme} data={data} mode="live" bgVideoState={frame.bgVideoState} bgVideoClock={clock} unitBasis="height" />
        )}
      </div>
      {span.testPattern && (
        <div className="absolute inset-0 flex items-center justify-center" style={{ boxShadow: `inset 0 0 0 4px ${sliceColour(index)}` }}>
          <div className="rounded-lg bg-black/75 px-5 py-3 text-center text-white">
            <div className="text-3xl font-bold uppercase">{slice.name}</div>
            <div className="text-sm">{`canvas ${slice.source.x},${slice.source.y} · ${slice.source.w}×${slice.source.h}`}</div>
            {slice.monitorName && <div className="text-sm text-white/70">{slice.monitorName}</div>}
          </div>
        </div>
      )}
    </div>
  );
}

export function SpanPage() {
  const [shown, setShown] = useChannelFrames(SPAN_OUTPUT_ID, restoreSpan, nothingShown);
  const lastGood = useRef<Shown | null>(null);
  const [attempt, setAttempt] = useState(0);
  const root = useRef<HTMLDivElement>(null);
  const ratio = typeof window === 'undefined' ? 1 : window.devicePixelRatio || 1;
  useEffect(() => (root.current ? startVideoLockStep(root.current) : undefined), []);
  const span = shown.frame;
  const setup = span?.setup ?? null;
  const boxes = useSliceBoxes(setup, ratio);

  const onDrawn = useCallback(() => {
    lastGood.current = shown;
    if (shown.seq !== undefined && shown.sentAt !== undefined) recordFrameLatency(SPAN_OUTPUT_ID, shown.seq, shown.sentAt);
  }, [shown]);
  // The last good frame failing in its turn (it drew before) leaves black rather than a loop.
  const onFailure = (error: unknown) => {
    console.error('Erro ao desenhar a Tela Ampla; o último quadro continua no ar:', error);
    setShown(shown === lastGood.current || !lastGood.current ? nothingShown() : lastGood.current);
    setAttempt((n) => n + 1);
  };

  return (
    <div ref={root} className="fixed inset-0 overflow-hidden bg-black" data-role="span" data-output-id={SPAN_OUTPUT_ID} data-testid="tela-ampla">
      {span && setup && setup.slices.length === 0 && (
        <div className="flex h-full items-center justify-center text-2xl text-white/50">{NO_SLICES_TEXT}</div>
      )}
      <FrameBoundary key={attempt} onFailure={onFailure}>
        {span && setup && boxes.map((box, index) => (
          <SliceView key={box.slice.id} box={box} index={index} span={span} setup={setup} clock={index === 0 ? span.frame.bgVideoClock : null} />
        ))}
        <Drawn onDrawn={onDrawn} />
      </FrameBoundary>
    </div>
  );
}
