// Whether an element has come near the visible part of the page at least once. Long grids of
// pictures (the welcome screen's cards, the theme gallery) load a picture only when its card is
// about to be seen. One observer serves every element: eight hundred cards must not mean eight
// hundred observers.
import { useEffect, useState, type RefObject } from 'react';

/** How far outside the visible area an element already counts as seen (a scroll step ahead). */
const AHEAD = '300px';

let observer: IntersectionObserver | null = null;
const waiting = new Map<Element, () => void>();

function observe(element: Element, seen: () => void): () => void {
  observer ??= new IntersectionObserver(
    (entries) => {
      for (const entry of entries) {
        if (!entry.isIntersecting) continue;
        waiting.get(entry.target)?.();
        forget(entry.target);
      }
    },
    { rootMargin: AHEAD },
  );
  waiting.set(element, seen);
  observer.observe(element);
  return () => forget(element);
}

function forget(element: Element): void {
  waiting.delete(element);
  observer?.unobserve(element);
}

/** False until the element has come near the viewport; then true for good. */
export function useSeenOnce(ref: RefObject<Element | null>): boolean {
  // Without the observer (an old engine) everything counts as seen: pictures load as before.
  const [seen, setSeen] = useState(() => typeof IntersectionObserver === 'undefined');
  useEffect(() => {
    const element = ref.current;
    if (seen || !element) return;
    return observe(element, () => setSeen(true));
  }, [ref, seen]);
  return seen;
}
