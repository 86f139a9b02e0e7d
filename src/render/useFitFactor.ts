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
// Text that must shrink is measured once more, without a new layout: the widths of its words,
// from which the search predicts where it wraps at each size (see textWrap and autoFit).
//
// Fits are remembered for the whole page (see FitMemo). A box that has been measured once keeps
// the description of its size, so the next text in it is looked up before anything is laid out;
// a box that changes size is seen by the resize observer, which fits again.
import { useLayoutEffect, useState, type RefObject } from 'react';
import { fitFactor } from './autoFit';
import { FitMemo } from './fitMemo';
import { wrappedLineCount, type TextWidths } from './textWrap';
import { lp } from './units';

/** Where the text must fit. */
export interface FitRoom {
  /** The box that holds the text, found from the text element. */
  box: (text: HTMLElement) => HTMLElement | null;
  /** Height available to the text inside a laid-out box, in CSS pixels. */
  height: (box: HTMLElement) => number;
}

export interface FitTarget {
  enabled: boolean;
  /** Changes whenever what the text looks like changes, its base size included. */
  key: string;
  text: RefObject<HTMLElement | null>;
  room: FitRoom;
  /** Font size at factor 1, in layout pixels. */
  baseSize: number;
  /** Line height in percent of the font size; lets the search skip trials it can already answer. */
  lineHeightPercent: number;
}

export interface Fit {
  factor: number;
  /** The box has no size yet, so the text is not shown until it has been fitted. */
  hidden: boolean;
}

/** The last measured size of a box, and the text that decides a fit in it besides the text. */
interface BoxSize {
  width: number;
  height: number;
  key: string;
}

// Enough for every slide of a long service on a few surfaces.
const MEMO_LIMIT = 512;
const memo = new FitMemo(MEMO_LIMIT);
const boxSizes = new WeakMap<HTMLElement, BoxSize>();

const hasSize = (box: HTMLElement | null): box is HTMLElement => box !== null && box.clientWidth > 0 && box.clientHeight > 0;

/** Read while the layout is clean: what about the box, besides the text, decides a fit. */
function measureBox(box: HTMLElement, pixelsPerLayoutPixel: number): BoxSize {
  const style = getComputedStyle(box);
  const across = parseFloat(style.paddingLeft) + parseFloat(style.paddingRight);
  const down = parseFloat(style.paddingTop) + parseFloat(style.paddingBottom);
  const width = box.clientWidth;
  const height = box.clientHeight;
  return { width, height, key: [width, height, across, down, pixelsPerLayoutPixel.toFixed(5)].join(' ') };
}

/**
 * The widths of the text's words at the size it is laid out at now, read while the layout is
 * clean; none when the element holds anything but one text.
 */
function wordWidths(element: HTMLElement): TextWidths | undefined {
  const node = element.firstChild;
  if (!(node instanceof Text) || node.nextSibling || element.offsetWidth === 0) return undefined;
  // Ranges measure on screen, after any transform (a slide zooming in); the box does not.
  const scale = element.getBoundingClientRect().width / element.offsetWidth;
  const range = document.createRange();
  const width = (start: number, end: number) => {
    range.setStart(node, start);
    range.setEnd(node, end);
    return range.getBoundingClientRect().width / scale;
  };
  const text = node.data;
  const spaceAt = text.indexOf(' ');
  const space = spaceAt >= 0 ? width(spaceAt, spaceAt + 1) : 0;
  let offset = 0;
  const lines = text.split('\n').map((line) =>
    line.split(' ').map((word) => {
      const start = offset;
      // Past the word and the space, or after a line's last word the line break, that follows it.
      offset += word.length + 1;
      return word === '' ? 0 : width(start, start + word.length);
    }),
  );
  return { lines, space, box: element.clientWidth };
}

export function useFitFactor({ enabled, key, text, room, baseSize, lineHeightPercent }: FitTarget): Fit {
  const [fit, setFit] = useState<Fit>({ factor: 1, hidden: false });
  const [fontsVersion, setFontsVersion] = useState(0);

  useLayoutEffect(() => {
    if (!enabled || typeof document === 'undefined' || !document.fonts) return;
    let live = true;
    const bump = () => {
      if (!live) return;
      memo.clear();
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
    let lastHeight = 0;
    let lastWidth = 0;
    // The style is written here as well as rendered, so that a fit made from an observer lands
    // in the frame that is about to paint rather than after React's next render.
    const apply = (next: Fit) => {
      element.style.fontSize = sizeFor(next.factor);
      element.style.visibility = next.hidden ? 'hidden' : '';
      setFit((shown) => (shown.factor === next.factor && shown.hidden === next.hidden ? shown : next));
    };
    const remembered = (size: BoxSize) => {
      lastWidth = size.width;
      lastHeight = size.height;
      return memo.get(`${key}\u0001${size.key}`);
    };
    const fitNow = () => {
      const known = box ? boxSizes.get(box) : undefined;
      const quick = known && remembered(known);
      if (quick !== undefined) {
        apply({ factor: quick, hidden: false });
        return;
      }
      if (!hasSize(box)) {
        apply({ factor: 1, hidden: true });
        return;
      }
      element.style.fontSize = sizeFor(1);
      const baseHeight = element.offsetHeight;
      const basePixels = parseFloat(getComputedStyle(element).fontSize) || 0;
      const size = measureBox(box, basePixels / baseSize);
      boxSizes.set(box, size);
      let factor = remembered(size);
      if (factor === undefined) {
        const roomHeight = room.height(box);
        const widths = baseHeight > roomHeight ? wordWidths(element) : undefined;
        factor = fitFactor(
          roomHeight,
          (trial) => {
            if (trial === 1) return baseHeight;
            element.style.fontSize = sizeFor(trial);
            return element.offsetHeight;
          },
          (trial) => basePixels * trial * (lineHeightPercent / 100),
          widths && ((trial) => wrappedLineCount(widths, trial)),
        );
        memo.set(`${key}\u0001${size.key}`, factor);
      }
      apply({ factor, hidden: false });
    };
    fitNow();
    if (!box || typeof ResizeObserver === 'undefined') return;
    const observer = new ResizeObserver(() => {
      if (box.clientHeight === lastHeight && box.clientWidth === lastWidth) return;
      boxSizes.delete(box);
      fitNow();
    });
    observer.observe(box);
    return () => observer.disconnect();
    // `room` is fixed per component and `baseSize` is part of `key`; listing them would refit on
    // every render.
  }, [enabled, key, fontsVersion]);

  return enabled ? fit : { factor: 1, hidden: false };
}
