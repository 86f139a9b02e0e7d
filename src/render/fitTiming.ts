// How long each fit takes, for the slide-change benchmark: the time inside a fit (box and word
// measures, trial layouts) is what fitting adds to a slide change. Nothing is timed unless a
// listener is set, so the renderer pays nothing for it.
/** When a fit started and ended, on performance.now()'s clock. */
type FitTimeListener = (started: number, ended: number) => void;

let listener: FitTimeListener | undefined;

/** Sets (or, with undefined, removes) the one listener told the times of every fit. */
export function listenToFitTimes(next: FitTimeListener | undefined): void {
  listener = next;
}

/** Runs a fit, telling the listener how long it took. */
export function timedFit(fit: () => void): void {
  if (!listener) {
    fit();
    return;
  }
  const started = performance.now();
  fit();
  listener(started, performance.now());
}
