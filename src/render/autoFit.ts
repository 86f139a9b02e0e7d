// Automatic fitting: the scale factor at which a block of text fits its room. The text is laid
// out by a measurer the caller supplies (the DOM in the renderer, a fake in tests), which returns
// the full height of the text at base size times the factor. At most nine layouts per fit, and
// none beyond the first when the text already fits.
//
// The rule is a search of eight halvings between 0.4 and 1 followed by a 3 % margin. Eight
// halvings can only ever try the factors 0.4 + 0.6·j/256, and find the largest j at which the
// text fits. This module finds that same j with fewer layouts:
//   - a prediction of the wrapping, when the caller gives one (from the widths of the words):
//     the largest point at which the predicted lines fit is tried, then its neighbour above; a
//     layout that disagrees with the prediction ends its use. A caller that can predict before
//     anything is laid out may start there (see firstTrial) instead of at the base size: text
//     that overflows then costs one layout less, and whether it fits at the base size is still
//     known from a layout, never from the prediction;
//   - otherwise guesses from heights: text keeps its height in proportion to its size until it
//     wraps differently, so the room over a measured height predicts j; the guess is tried,
//     then, when it fits, the point its own height predicts (usually its neighbour above);
//   - line counts, when the caller gives the height of one line: text never wraps into more lines
//     at a smaller size, so the counts seen bound the height at any size between them, and a
//     trial whose answer is certain (clear of the room by more than LINE_SLACK pixels) is not
//     laid out at all; and when they leave a single point open, a trusted prediction answers
//     for it (were it wrong there, the factor is one step below the plain search's).
// A guess is kept only where a wrong one still leaves the rest to halving within the budget of
// eight trials. When that budget ends before the search has closed, two candidates remain and the
// smaller, known to fit, is taken: the factor is then one step below the plain search's at most.

/** Full height of the text laid out at base size × factor, in the same unit as the room. */
export type TextMeasurer = (factor: number) => number;

/** Height of one line of the text at base size × factor. */
export type LineHeightAt = (factor: number) => number;

/** Lines the text is expected to wrap into at base size × factor (see textWrap). */
export type LinesAt = (factor: number) => number;

export const MIN_FIT_FACTOR = 0.4;
const SEARCH_STEPS = 8;
const GRID = 2 ** SEARCH_STEPS;
const SAFETY_MARGIN = 0.97;
const LINE_SLACK = 2;

/**
 * The factor of grid point j, the points that eight halvings between 0.4 and 1 can try, worked
 * out by the same halvings so that it is the very number the plain search would use.
 */
function factorAt(j: number): number {
  let low = MIN_FIT_FACTOR;
  let high = 1;
  let lowPoint = 0;
  let highPoint = GRID;
  for (;;) {
    if (j <= lowPoint) return low;
    if (j >= highPoint) return high;
    const middlePoint = (lowPoint + highPoint) / 2;
    const middle = (low + high) / 2;
    if (j === middlePoint) return middle;
    if (j < middlePoint) {
      highPoint = middlePoint;
      high = middle;
    } else {
      lowPoint = middlePoint;
      low = middle;
    }
  }
}

/** The largest grid point whose factor is at most `factor`, within [0, GRID]. */
function gridBelow(factor: number): number {
  const j = Math.floor(((factor - MIN_FIT_FACTOR) / (1 - MIN_FIT_FACTOR)) * GRID + 1e-9);
  return Math.min(GRID, Math.max(0, j));
}

interface Sample {
  j: number;
  height: number;
  lines: number;
}

/** What the caller knows of the text besides its heights (see the opening comment). */
export interface FitHints {
  lineHeightAt?: LineHeightAt;
  linesAt?: LinesAt;
  /** A factor from firstTrial: laid out first, instead of the base size. */
  start?: number;
}

/** The largest grid point below GRID at which the predicted lines fit the room; 0 when none. */
function largestPredicted(room: number, lineHeightAt: LineHeightAt, linesAt: LinesAt): number {
  const fits = (j: number) => linesAt(factorAt(j)) * lineHeightAt(factorAt(j)) <= room;
  let low = 0;
  let high = GRID;
  while (high - low > 1) {
    const middle = (low + high) >> 1;
    if (fits(middle)) low = middle;
    else high = middle;
  }
  return low;
}

/**
 * The factor to lay the text out at first when the predicted wrapping does not fit at the base
 * size: the largest point at which it does (never the 40 % floor, which the search never tries).
 * Undefined when the text is predicted to fit as it is, which only a layout at the base size shows.
 */
export function firstTrial(roomHeight: number, lineHeightAt: LineHeightAt, linesAt: LinesAt): number | undefined {
  if (!(roomHeight > 0) || linesAt(1) * lineHeightAt(1) <= roomHeight) return undefined;
  return factorAt(Math.max(1, largestPredicted(roomHeight, lineHeightAt, linesAt)));
}

/** Trials of the text at grid points, laid out only when the line counts cannot answer. */
function makeTrials(room: number, measure: TextMeasurer, lineHeightAt?: LineHeightAt, linesAt?: LinesAt) {
  const samples: Sample[] = [];
  // The largest point at which the predicted wrapping fits, worked out when first asked for and
  // trusted until a layout contradicts it (those made before it was worked out included).
  let trusted = Boolean(lineHeightAt && linesAt);
  let foreseen: number | undefined;
  const contradicts = (sample: Sample) => foreseen !== undefined && sample.height <= room !== sample.j <= foreseen;
  const foreseenPoint = (): number | undefined => {
    if (trusted && foreseen === undefined && lineHeightAt && linesAt) {
      foreseen = largestPredicted(room, lineHeightAt, linesAt);
      if (samples.some(contradicts)) trusted = false;
    }
    return trusted ? foreseen : undefined;
  };
  const lineAt = (j: number) => {
    const line = lineHeightAt?.(factorAt(j)) ?? NaN;
    return Number.isFinite(line) && line > 0 ? line : NaN;
  };
  /** true or false when the samples already answer "fits at j", else undefined. */
  const known = (j: number): boolean | undefined => {
    const line = lineAt(j);
    if (Number.isNaN(line)) return undefined;
    let fewest = 0;
    let most = Infinity;
    for (const sample of samples) {
      if (sample.j <= j) fewest = Math.max(fewest, sample.lines);
      if (sample.j >= j) most = Math.min(most, sample.lines);
    }
    if (most * line <= room - LINE_SLACK) return true;
    if (fewest * line > room + LINE_SLACK) return false;
    return undefined;
  };
  const layOut = (j: number): boolean => {
    const height = measure(factorAt(j));
    const line = lineAt(j);
    const sample = { j, height, lines: Number.isNaN(line) ? 0 : Math.round(height / line) };
    samples.push(sample);
    if (contradicts(sample)) trusted = false;
    return height <= room;
  };
  /**
   * The grid point predicted as the last to fit, from the layouts closest to (low, high) on either
   * side. Right after a trial that fitted, the height is taken to grow in proportion to the size
   * from it (how far does its line count reach?); after one that did not, in a straight line
   * between the two sides (the line count changes somewhere between them); with nothing laid out
   * below, in proportion from above.
   */
  const predicted = (low: number, high: number, rising: boolean): number => {
    const point = foreseenPoint();
    if (point !== undefined) return point;
    let below: Sample | undefined;
    let above: Sample | undefined;
    for (const sample of samples) {
      if (sample.j <= low && (!below || sample.j > below.j)) below = sample;
      if (sample.j >= high && (!above || sample.j < above.j)) above = sample;
    }
    if (rising && below && below.height > 0) return gridBelow((factorAt(below.j) * room) / below.height);
    if (!above || !(above.height > 0)) return low;
    const top = factorAt(above.j);
    if (below && above.height > below.height) {
      const bottom = factorAt(below.j);
      return gridBelow(bottom + ((room - below.height) * (top - bottom)) / (above.height - below.height));
    }
    return gridBelow((top * room) / above.height);
  };
  /** Whether the wrapping prediction, while trusted, says the text fits at j; else undefined. */
  const foreseenFit = (j: number): boolean | undefined => {
    const point = foreseenPoint();
    return point === undefined ? undefined : j <= point;
  };
  return { known, layOut, predicted, foreseenFit };
}

/** Where the search stands: the text fits at `low` (or low is 0) and not at `high`. */
interface Bounds {
  low: number;
  high: number;
  /** Trials left in the budget. */
  left: number;
  /** The last trial fitted. */
  rising: boolean;
}

/**
 * The largest grid point in [low, high) at which the text fits; 0 when none does (0.4 is never
 * tried). Within one point of that when the trials run out.
 */
function largestFitting(trials: ReturnType<typeof makeTrials>, bounds: Bounds): number {
  // Invariant: halving could narrow (low, high) down to two candidates with the trials left:
  // high - low <= 2^(left + 1).
  let { low, high, rising } = bounds;
  for (let left = bounds.left; ; left -= 1) {
    while (high - low > 1 && trials.known(low + 1) === true) low += 1;
    while (high - low > 1 && trials.known(high - 1) === false) high -= 1;
    if (high - low <= 1 || left === 0) return low;
    // With one candidate left that the wrapping prediction, right so far, says does not fit, a
    // layout to confirm it is not worth its time: were the prediction wrong there, `low` would
    // still be one step below the plain search's answer at most.
    if (low > 0 && high - low === 2 && trials.foreseenFit(low + 1) === false) return low;
    const predicted = trials.predicted(low, high, rising);
    // A prediction past what is known not to fit means the line count changes on the way: only
    // halving finds where.
    const guess = predicted >= high ? Math.floor((low + high) / 2) : Math.max(low + 1, predicted);
    // Either answer must leave a gap the remaining trials can still halve.
    const widest = 2 ** left;
    const point = Math.min(low + widest, Math.max(high - widest, guess));
    rising = trials.layOut(point);
    if (rising) low = point;
    else high = point;
  }
}

/**
 * Lays out the first trial; the bounds of the search that follows, or undefined when the text
 * fits at the base size. Started below the base size, the budget stays that of the plain search:
 * a start that does not fit bounds the search from above (the base size cannot fit either), and
 * one that fits is followed by the base size only when the line counts cannot rule it out.
 */
function opening(trials: ReturnType<typeof makeTrials>, start: number | undefined): Bounds | undefined {
  const first = start === undefined ? GRID : Math.min(GRID, Math.max(1, gridBelow(start)));
  if (first === GRID) return trials.layOut(GRID) ? undefined : { low: 0, high: GRID, left: SEARCH_STEPS, rising: false };
  if (!trials.layOut(first)) return { low: 0, high: first, left: SEARCH_STEPS, rising: false };
  if (trials.known(GRID) === false) return { low: first, high: GRID, left: SEARCH_STEPS, rising: true };
  return trials.layOut(GRID) ? undefined : { low: first, high: GRID, left: SEARCH_STEPS - 1, rising: false };
}

/** The fit factor in [0.4, 1]; text is never enlarged. */
export function fitFactor(roomHeight: number, measure: TextMeasurer, { lineHeightAt, linesAt, start }: FitHints = {}): number {
  if (!(roomHeight > 0)) return 1;
  const trials = makeTrials(roomHeight, measure, lineHeightAt, linesAt);
  const bounds = opening(trials, start);
  if (!bounds) return 1;
  const best = factorAt(largestFitting(trials, bounds));
  // A 3 % margin below the largest size found to fit keeps rounding in the layout engine from
  // clipping the last line.
  return Math.max(MIN_FIT_FACTOR, SAFETY_MARGIN * best);
}
