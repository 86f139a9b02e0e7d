// Whether an element has come near the visible part of its scroller, so a long grid of pictures
// loads only what the operator scrolls to. Once seen, it stays seen: scrolling back does not
// unload a picture already fetched. Where the page has no IntersectionObserver everything counts
// as seen.
import { useEffect, useState, type RefObject } from 'react';

/** How far outside the visible area an element already counts, so it is ready when reached. */
const AHEAD = '200px';

export function useSeen(element: RefObject<Element | null>): boolean {
  const [seen, setSeen] = useState(() => typeof IntersectionObserver === 'undefined');
  useEffect(() => {
    const target = element.current;
    if (seen || !target) return;
    const observer = new IntersectionObserver((entries) => {
      if (entries.some((entry) => entry.isIntersecting)) setSeen(true);
    }, { rootMargin: AHEAD });
    observer.observe(target);
    return () => observer.disconnect();
  }, [element, seen]);
  return seen;
}
