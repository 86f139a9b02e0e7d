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
import { useLayoutEffect, useState, type RefObject } from 'react';
import { fitFactor } from './autoFit';

/** Where the text must fit. */
export interface FitRoom {
  /** The box that holds the text, found from the text element. */
  box: (text: HTMLElement) => HTMLElement | null;
  /** Height available to the text inside a laid-out box, in CSS pixels. */
  height: (box: HTMLElement) => number;
}

export interface FitTarget {
  enabled: boolean;
  /** Changes whenever what the text looks like changes. */
  key: string;
  text: RefObject<HTMLElement | null>;
  room: FitRoom;
  /** The font size CSS for a factor. */
  sizeFor: (factor: number) => string;
  /** Line height in percent of the font size; lets the search skip trials it can already answer. */
  lineHeightPercent: number;
}

export interface Fit {
  factor: number;
  /** The box has no size yet, so the text is not shown until it has been fitted. */
  hidden: boolean;
}

const hasSize = (box: HTMLElement | null): box is HTMLElement => box !== null && box.clientWidth > 0 && box.clientHeight > 0;

export function useFitFactor({ enabled, key, text, room, sizeFor, lineHeightPercent }: FitTarget): Fit {
  const [fit, setFit] = useState<Fit>({ factor: 1, hidden: false });
  const [fontsVersion, setFontsVersion] = useState(0);

  useLayoutEffect(() => {
    if (!enabled || typeof document === 'undefined' || !document.fonts) return;
    let live = true;
    const bump = () => live && setFontsVersion((version) => version + 1);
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
    // The style is written here as well as rendered, so that a fit made from an observer lands
    // in the frame that is about to paint rather than after React's next render.
    const apply = (next: Fit) => {
      element.style.fontSize = sizeFor(next.factor);
      element.style.visibility = next.hidden ? 'hidden' : '';
      setFit((shown) => (shown.factor === next.factor && shown.hidden === next.hidden ? shown : next));
    };
    const fitNow = () => {
      if (!hasSize(box)) {
        apply({ factor: 1, hidden: true });
        return;
      }
      // Pixels of font size at factor 1, read once the first trial has set it.
      let basePixels = 0;
      const found = fitFactor(
        room.height(box),
        (trial) => {
          element.style.fontSize = sizeFor(trial);
          const height = element.offsetHeight;
          if (trial === 1) basePixels = parseFloat(getComputedStyle(element).fontSize) || 0;
          return height;
        },
        (trial) => basePixels * trial * (lineHeightPercent / 100),
      );
      apply({ factor: found, hidden: false });
    };
    fitNow();
    if (!box || typeof ResizeObserver === 'undefined') return;
    let lastHeight = box.clientHeight;
    let lastWidth = box.clientWidth;
    const observer = new ResizeObserver(() => {
      if (box.clientHeight === lastHeight && box.clientWidth === lastWidth) return;
      lastHeight = box.clientHeight;
      lastWidth = box.clientWidth;
      fitNow();
    });
    observer.observe(box);
    return () => observer.disconnect();
    // `room` and `sizeFor` are derived from `key`; listing them would refit on every render.
  }, [enabled, key, fontsVersion]);

  return enabled ? fit : { factor: 1, hidden: false };
}
