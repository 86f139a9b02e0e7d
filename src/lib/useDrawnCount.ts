// How many entries of a long list to draw: a first page, and a page more each time the marker
// placed after them comes near the viewport. Hundreds of cards (welcome screen, gallery) then
// cost a page of work when the list changes, not the whole list.
import { useEffect, useRef, useState, type RefObject } from 'react';

/** How far below the visible area the marker already asks for more (about a screen ahead). */
const AHEAD = '800px';

/**
 * `count` entries to draw of `total`, starting again at `page` whenever `resetKey` changes;
 * `marker` goes on an element placed after the drawn entries. Without IntersectionObserver (an
 * old engine) everything is drawn.
 */
export function useDrawnCount(total: number, page: number, resetKey: unknown): { count: number; marker: RefObject<HTMLDivElement | null> } {
  const observable = typeof IntersectionObserver !== 'undefined';
  const [drawn, setDrawn] = useState({ key: resetKey, count: page });
  const marker = useRef<HTMLDivElement>(null);
  // A new list starts at one page, in the same render (no frame draws the old count).
  const current = drawn.key === resetKey ? drawn.count : page;
  if (drawn.key !== resetKey) setDrawn({ key: resetKey, count: page });
  const more = observable && current < total;

  useEffect(() => {
    const element = marker.current;
    if (!more || !element) return;
    // Made again after each page: a marker still in view after the page grew reports again.
    const observer = new IntersectionObserver(
      ([entry]) => {
        if (entry?.isIntersecting) setDrawn((old) => ({ key: old.key, count: old.count + page }));
      },
      { rootMargin: AHEAD },
    );
    observer.observe(element);
    return () => observer.disconnect();
  }, [more, current, page]);

  return { count: observable ? Math.min(current, total) : total, marker };
}
