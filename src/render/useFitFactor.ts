// The React side of automatic fitting: after layout, measures the text element at trial sizes
// (each trial is one style write and one layout read) and keeps the factor. Runs again when
// `key` changes (text and typography), when web fonts finish loading (metrics change), and
// whenever the box changes size.
//
// The box is found from the text element rather than through a ref of the component that draws
// it: React runs a child's layout effects before it sets its parents' refs, so on a new surface
// such a ref is still empty when the text first fits. A box without a size (a surface not laid
// out yet, or mounted hidden) cannot be fitted; the text is then hidden rather than painted at
// its base size, and fitted as soon as the box gets a size.
//
// The text is also measured on a canvas rather than in a layout: the widths of its words, from
// which the search predicts where it wraps at each size (see textWrap, autoFit). That prediction
// is made before the text is laid out at all, and text predicted to overflow is laid out first at
// the size its predicted wrapping fits rather than at its base size; the base size is laid out
// afterwards only when the line counts cannot rule it out. For that the box is measured first
// with the text left out of the layout (a layout shapes every word at its size, the largest part
// of its cost), so that a new surface shapes the text only at the sizes the search tries.
//
// Fits are remembered for the whole page (see FitMemo). A box that has been measured once keeps
// the description of its size, so the next text in it is looked up before anything is laid out;
// a box that changes size is seen by the resize observer, which measures it again and refits.
import { useLayoutEffect, useState, type RefObject } from 'react';
import { firstTrial, fitFactor, type LineHeightAt } from './autoFit';
import { FitMemo } from './fitMemo';
import { timedFit } from './fitTiming';
import { wrappedLineCount, type TextWidths } from './textWrap';
import { lp } from './units';
import { forgetWordWidths, measuredWords } from './wordWidths';

/** Where the text must fit. */
export interface FitRoom {
  /** The box that holds the text, found from the text element. */
  box: (text: HTMLElement) => HTMLElement | null;
  /** Height available to the text inside a laid-out box, in CSS pixels. */
  height: (box: HTMLElement) => number;
}

/** The typeface the text is drawn in, as its style gives it. */
export interface FitFont {
  /** A CSS font-family list. */
  family: string;
  weight: number;
  /** In layout pixels; it does not scale with the fit. */
  letterSpacing: number;
}

export interface FitTarget {
  enabled: boolean;
  /** Changes whenever what the text looks like changes, its base size included. */
  key: string;
  /** Changes whenever the room changes while its box keeps its size (a reference line under it). */
  roomKey: string;
  text: RefObject<HTMLElement | null>;
  room: FitRoom;
  /** Font size at factor 1, in layout pixels. */
  baseSize: number;
  /** Line height in percent of the font size; lets the search skip trials it can already answer. */
  lineHeightPercent: number;
  font: FitFont;
}

export interface Fit {
  factor: number;
  /** The box has no size yet, so the text is not shown until it has been fitted. */
  hidden: boolean;
}

/** The last measured size of a box, and what about it besides the text decides a fit. */
interface BoxSize {
  width: number;
  height: number;
  key: string;
  pixelsPerLayoutPixel: number;
  /** Width the text wraps in. */
  wrapWidth: number;
  /** The room last read in this box, the room key it was read under and the fonts it was read with. */
  room?: { key: string; fonts: number; height: number };
}

// Enough for every slide of a long service on a few surfaces.
const MEMO_LIMIT = 512;
const memo = new FitMemo(MEMO_LIMIT);
const boxSizes = new WeakMap<HTMLElement, BoxSize>();
// Counts web fonts finished loading: a room read before holds a reference line of other metrics.
let fontsLoaded = 0;

// Whether this engine gives each line box its line height cut to whole pixels (WebKit does;
// Chromium keeps fractions): learnt from the first text laid out, so that line counts and the
// predicted wrapping give heights as the engine lays them out.
let wholePixelLines: boolean | undefined;

function learnLineRounding(height: number, line: number): void {
  const fraction = line % 1;
  if (wholePixelLines !== undefined || fraction < 0.1 || fraction > 0.9) return;
  const lines = Math.round(height / line);
  if (lines < 2) return;
  wholePixelLines = Math.abs(height - lines * Math.floor(line)) < Math.abs(height - lines * line);
}

const hasSize = (box: HTMLElement | null): box is HTMLElement => box !== null && box.clientWidth > 0 && box.clientHeight > 0;

/** Read while the layout is clean: what about the box, besides the text, decides a fit. */
function measureBox(box: HTMLElement, text: HTMLElement, pixelsPerLayoutPixel: number): BoxSize {
  const style = getComputedStyle(box);
  const across = parseFloat(style.paddingLeft) + parseFloat(style.paddingRight);
  const down = parseFloat(style.paddingTop) + parseFloat(style.paddingBottom);
  const width = box.clientWidth;
  const height = box.clientHeight;
  const key = [width, height, across, down, pixelsPerLayoutPixel.toFixed(5)].join(' ');
  return { width, height, key, pixelsPerLayoutPixel, wrapWidth: text.clientWidth };
}

/** The widths of the text's words at base size; none when the element holds anything but one text. */
function wordWidths(element: HTMLElement, font: FitFont, size: BoxSize, basePixels: number): TextWidths | undefined {
  const node = element.firstChild;
  if (!(node instanceof Text) || node.nextSibling) return undefined;
  const letterSpacingPixels = font.letterSpacing * size.pixelsPerLayoutPixel;
  return measuredWords(node.data, { family: font.family, weight: font.weight, sizePixels: basePixels, letterSpacingPixels }, size.wrapWidth);
}

export function useFitFactor({ enabled, key, roomKey, text, room, baseSize, lineHeightPercent, font }: FitTarget): Fit {
  const [fit, setFit] = useState<Fit>({ factor: 1, hidden: false });
  const [fontsVersion, setFontsVersion] = useState(0);

  useLayoutEffect(() => {
    if (!enabled || typeof document === 'undefined' || !document.fonts) return;
    let live = true;
    const bump = () => {
      if (!live) return;
      memo.clear();
      forgetWordWidths();
      fontsLoaded += 1;
      setFontsVersion((version) => version + 1);
    };
    document.fonts.addEventListener?.('loadingdone', bump);
    return () => {
      live = false;
      document.fonts.removeEventListener?.('loadingdone', bump);
    };
  }, [enabled]);

  useLayoutEffect(() => {
    const element = text.current;
    if (!enabled || !element) {
      setFit({ factor: 1, hidden: false });
      return;
    }
    const box = room.box(element);
    const sizeFor = (factor: number) => lp(baseSize * factor);
    const lineHeightFrom = (basePixels: number): LineHeightAt => (trial) => {
      const line = basePixels * trial * (lineHeightPercent / 100);
      return wholePixelLines ? Math.floor(line) : line;
    };
    const memoKey = (size: BoxSize) => `${key}\u0001${roomKey}\u0001${size.key}`;
    // The style is written here as well as rendered, so that a fit made from an observer lands
    // in the frame that is about to paint rather than after React's next render.
    const apply = (next: Fit) => {
      element.style.fontSize = sizeFor(next.factor);
      element.style.visibility = next.hidden ? 'hidden' : '';
      setFit((shown) => (shown.factor === next.factor && shown.hidden === next.hidden ? shown : next));
    };
    const remembered = (size: BoxSize) => memo.get(memoKey(size));
    const roomOf = (target: HTMLElement) => ({ key: roomKey, fonts: fontsLoaded, height: room.height(target) });
    /** The widths of the words, and where to lay the text out first. */
    const predictedStart = (size: BoxSize, roomHeight: number) => {
      const basePixels = size.pixelsPerLayoutPixel * baseSize;
      const widths = wordWidths(element, font, size, basePixels);
      if (!widths) return undefined;
      return { widths, start: firstTrial(roomHeight, lineHeightFrom(basePixels), (trial) => wrappedLineCount(widths, trial)) };
    };
    /**
     * A box not measured before is measured with the text left out of the layout: its words are
     * then shaped only at the sizes the search tries, not first at the base size as well.
     */
    const learnBox = (target: HTMLElement): BoxSize | undefined => {
      element.style.fontSize = sizeFor(1);
      element.style.contentVisibility = 'hidden';
      try {
        if (!hasSize(target)) return undefined;
        const size = measureBox(target, element, (parseFloat(getComputedStyle(element).fontSize) || 0) / baseSize);
        size.room = roomOf(target);
        boxSizes.set(target, size);
        return size;
      } finally {
        element.style.contentVisibility = '';
      }
    };
    const fitOnce = () => {
      const size = box ? boxSizes.get(box) ?? learnBox(box) : undefined;
      if (!box || !size) {
        apply({ factor: 1, hidden: true });
        return;
      }
      let factor = remembered(size);
      if (factor === undefined) {
        if (size.room?.key !== roomKey || size.room.fonts !== fontsLoaded) size.room = roomOf(box);
        const roomHeight = size.room.height;
        const basePixels = size.pixelsPerLayoutPixel * baseSize;
        const guess = predictedStart(size, roomHeight);
        let laidOutAt = guess?.start ?? 1;
        element.style.fontSize = sizeFor(laidOutAt);
        let laidOutHeight = element.offsetHeight;
        learnLineRounding(laidOutHeight, basePixels * laidOutAt * (lineHeightPercent / 100));
        const widths = guess?.widths;
        factor = fitFactor(
          roomHeight,
          (trial) => {
            if (trial !== laidOutAt) {
              element.style.fontSize = sizeFor(trial);
              laidOutAt = trial;
              laidOutHeight = element.offsetHeight;
            }
            return laidOutHeight;
          },
          { lineHeightAt: lineHeightFrom(basePixels), linesAt: widths && ((trial) => wrappedLineCount(widths, trial)), start: guess?.start },
        );
        memo.set(memoKey(size), factor);
      }
      apply({ factor, hidden: false });
    };
    const fitNow = () => timedFit(fitOnce);
    fitNow();
    if (!box || typeof ResizeObserver === 'undefined') return;
    // Told of every change of the box's content size (a new padding too); the first report, and
    // any that leaves the box's description as it was, keep the fit.
    const observer = new ResizeObserver(() => {
      const known = boxSizes.get(box);
      if (known && measureBox(box, element, known.pixelsPerLayoutPixel).key === known.key) return;
      boxSizes.delete(box);
      fitNow();
    });
    observer.observe(box);
    return () => observer.disconnect();
    // `room` is fixed per component, `baseSize` and `font` are part of `key`; listing them would
    // refit on every render.
  }, [enabled, key, roomKey, fontsVersion]);

  return enabled ? fit : { factor: 1, hidden: false };
}
