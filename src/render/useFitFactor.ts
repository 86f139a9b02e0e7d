// The React side of automatic fitting: after layout, measures the text element at trial sizes
// (each trial is one style write and one layout read) and keeps the factor. Runs again when
// `key` changes (text and typography), when web fonts finish loading (metrics change), and, for
// layers, whenever the box changes size.
import { useLayoutEffect, useState, type RefObject } from 'react';
import { fitFactor } from './autoFit';

export interface FitTarget {
  enabled: boolean;
  /** Changes whenever what the text looks like changes. */
  key: string;
  text: RefObject<HTMLElement | null>;
  /** Height available to the text, in CSS pixels. */
  room: () => number;
  /** The font size CSS for a factor. */
  sizeFor: (factor: number) => string;
  /** Line height in percent of the font size; lets the search skip trials it can already answer. */
  lineHeightPercent: number;
  /** Element whose size changes call for a new fit; none for slide text, which scales with the surface. */
  resizeTarget?: RefObject<HTMLElement | null>;
}

export function useFitFactor({ enabled, key, text, room, sizeFor, lineHeightPercent, resizeTarget }: FitTarget): number {
  const [factor, setFactor] = useState(1);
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
      setFactor(1);
      return;
    }
    const fit = () => {
      // Pixels of font size at factor 1, read once the first trial has set it.
      let basePixels = 0;
      const found = fitFactor(
        room(),
        (trial) => {
          element.style.fontSize = sizeFor(trial);
          const height = element.offsetHeight;
          if (trial === 1) basePixels = parseFloat(getComputedStyle(element).fontSize) || 0;
          return height;
        },
        (trial) => basePixels * trial * (lineHeightPercent / 100),
      );
      element.style.fontSize = sizeFor(found);
      setFactor(found);
    };
    fit();
    const box = resizeTarget?.current;
    if (!box || typeof ResizeObserver === 'undefined') return;
    let lastHeight = box.clientHeight;
    let lastWidth = box.clientWidth;
    const observer = new ResizeObserver(() => {
      if (box.clientHeight === lastHeight && box.clientWidth === lastWidth) return;
      lastHeight = box.clientHeight;
      lastWidth = box.clientWidth;
      fit();
    });
    observer.observe(box);
    return () => observer.disconnect();
    // `room` and `sizeFor` are derived from `key`; listing them would refit on every render.
  }, [enabled, key, fontsVersion]);

  return enabled ? factor : 1;
}
