// Waiting for display frames in a page that may live in a hidden window.
//
// WebKitGTK gives a page in a window that is not yet on screen no animation frames at all, so a
// plain requestAnimationFrame wait would never end there. Each frame therefore also ends after a
// short timer: by then the page has been styled and laid out, and it paints the moment its window
// appears. In a visible page the animation frame comes first, as usual.

/** Longest wait for one frame before the timer stands in for it. */
export const FRAME_FALLBACK_MS = 50;

/** Runs `callback` after `count` frames. Returns a canceller. */
export function afterFrames(count: number, callback: () => void): () => void {
  let frame = 0;
  let timer: ReturnType<typeof setTimeout> | undefined;
  let cancelled = false;

  const step = (remaining: number) => {
    if (remaining === 0) return callback();
    let done = false;
    const next = () => {
      if (done || cancelled) return;
      done = true;
      cancelAnimationFrame(frame);
      clearTimeout(timer);
      step(remaining - 1);
    };
    frame = requestAnimationFrame(next);
    timer = setTimeout(next, FRAME_FALLBACK_MS);
  };
  step(count);

  return () => {
    cancelled = true;
    cancelAnimationFrame(frame);
    clearTimeout(timer);
  };
}
