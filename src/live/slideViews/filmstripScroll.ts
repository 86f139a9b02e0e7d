// How the filmstrip moves: fades at its ends, the drag that scrolls it, and where the current
// thumbnail is brought when the current slide changes. Pure numbers, in CSS pixels.

/** Dragging the strip's background scrolls it by twice the mouse travel. */
export const DRAG_FACTOR = 2;

/** Remaining scroll distance at which an end's fade is fully shown. */
const FADE_DISTANCE_PX = 50;

/** Opacity of the fade at one end, from the scroll distance still available on that side. */
export const fadeOpacity = (remaining: number): number => Math.min(Math.max(remaining, 0) / FADE_DISTANCE_PX, 1);

/** The first slides are brought to the nearest edge only; later ones to the centre. */
const EDGE_ALIGNED_SLIDES = 3;

export interface StripGeometry {
  /** Left edge and width of the thumbnail inside the scrolled content. */
  start: number;
  size: number;
  /** The strip's visible width, its scroll position and its largest scroll position. */
  viewport: number;
  scroll: number;
  maxScroll: number;
}

/** The scroll position that brings thumbnail `index` into view; the current one when nothing must move. */
export function stripScrollTarget(index: number, { start, size, viewport, scroll, maxScroll }: StripGeometry): number {
  const clamp = (value: number) => Math.min(Math.max(value, 0), Math.max(maxScroll, 0));
  if (index >= EDGE_ALIGNED_SLIDES) return clamp(start + size / 2 - viewport / 2);
  if (start < scroll) return clamp(start);
  if (start + size > scroll + viewport) return clamp(start + size - viewport);
  return scroll;
}

/** Delay before a smooth scroll, so the click that changed the slide has painted first. */
export const SMOOTH_SCROLL_DELAY_MS = 50;

/** A new item or a strip just shown jumps at once; a slide change within the item glides. */
export const scrollGlides = (itemChanged: boolean, firstShown: boolean): boolean => !itemChanged && !firstShown;
