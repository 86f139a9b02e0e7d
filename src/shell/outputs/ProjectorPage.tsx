// The page of an output window: it asks the control window for its frame on the projector
// channel and draws the latest one meant for it in the theme's aspect box, black around it. It
// keeps no state but that frame; until the first one arrives it draws the default frame (empty
// content, live, "main"). A malformed message or frame is ignored, and a frame that fails to draw
// leaves the last good one up, so a projector never goes blank because of a bad message.
// It runs the start-up hand-over like the control window (the host then focuses the control
// window again), but never draws the start-up overlay.
import { useCallback, useEffect, useLayoutEffect, useMemo, useRef, useState } from 'react';
import { checkSession } from '../../data/sessionCheck';
import { invokeCommand, isShell } from '../../platform/bridge';
import { Drawn, FrameBoundary } from '../../render/FrameBoundary';
import { layoutStore } from '../../render/layoutStore';
import { restoreFrame, type OutputFrame } from '../../render/outputFrame';
import { DEFAULT_BG_VIDEO } from '../../render/outputState';
import { SlideRenderer } from '../../render/SlideRenderer';
import { defaultTheme } from '../../model/theme';
import { startSplashHandover } from '../startup/splashHandover';
import { aspectBoxSize } from './aspectBox';
import { BrowserStartLayer } from './BrowserStartLayer';
import { recordFrameLatency } from './frameLatency';
import { useChannelFrames, type Stamped } from './useChannelFrames';

const layoutFor = (kind: string) => layoutStore().layoutForOutput(kind);

const defaultFrame = (): OutputFrame => ({
  theme: defaultTheme(), content: '', nextContent: '', reference: '', isLive: true, type: 'main',
  layout: layoutFor('main'), slideIndex: 0, totalSlides: 0, bgVideoState: DEFAULT_BG_VIDEO, bgVideoClock: null,
});

type Shown = Stamped<OutputFrame>;

const initialShown = (): Shown => ({ frame: defaultFrame() });
const restoreOwnFrame = (entry: unknown) => restoreFrame(entry, layoutFor);

export function ProjectorPage({ outputId }: { outputId: string }) {
  const [shown, setShown] = useChannelFrames(outputId, restoreOwnFrame, initialShown);
  const lastGood = useRef<Shown>(shown);
  const [attempt, setAttempt] = useState(0);

  useEffect(() => {
    const handover = startSplashHandover({
      checkSession,
      closeSplash: isShell() ? () => invokeCommand('close_splashscreen') : null,
      onSessionAnswer: () => {},
      onOverlayPhase: () => {},
    });
    return () => handover.dispose();
  }, []);

  // Runs once the frame is on screen (inside the boundary, so a frame that failed never counts).
  const onDrawn = useCallback(() => {
    lastGood.current = shown;
    if (shown.seq !== undefined && shown.sentAt !== undefined) recordFrameLatency(outputId, shown.seq, shown.sentAt);
  }, [shown, outputId]);
  useLayoutEffect(() => {
    if (!shown.frame.isLive) onDrawn();
  }, [shown, onDrawn]);

  const onFailure = (error: unknown) => {
    console.error('Erro ao desenhar o quadro da saída; o último quadro continua no ar:', error);
    setShown(lastGood.current);
    setAttempt((n) => n + 1);
  };

  const { frame } = shown;
  const box = useMemo(() => aspectBoxSize(frame.theme.aspectRatio), [frame.theme.aspectRatio]);
  const data = {
    content: frame.content, nextContent: frame.nextContent, title: frame.songTitle, artist: frame.songArtist,
    tone: frame.songTone, reference: frame.reference, slideIndex: frame.slideIndex, totalSlides: frame.totalSlides,
  };

  return (
    <div className="fixed inset-0 flex items-center justify-center overflow-hidden bg-black" data-testid="projector" data-output-id={outputId} data-kind={frame.type} data-layout-id={frame.layout.id}>
      <div data-testid="aspect-box" style={{ position: 'relative', ...box }}>
        {frame.isLive && (
          <FrameBoundary key={attempt} onFailure={onFailure}>
            <SlideRenderer layout={frame.layout} theme={frame.theme} data={data} mode="live" bgVideoState={frame.bgVideoState} bgVideoClock={frame.bgVideoClock} />
            <Drawn onDrawn={onDrawn} />
          </FrameBoundary>
        )}
      </div>
      {!isShell() && <BrowserStartLayer />}
    </div>
  );
}
