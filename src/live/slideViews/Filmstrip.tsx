// The filmstrip: a 120-px strip of 80-px thumbnails under the main preview, with an insert
// button before the first thumbnail and after each. Only the thumbnails in view are mounted.
// Dragging the strip's background scrolls it by twice the mouse travel (a click on a thumbnail
// right after still selects it); fades at both ends show how much is left to scroll; the current
// thumbnail is brought into view whenever the current slide changes.
import { useVirtualizer } from '@tanstack/react-virtual';
import { useCallback, useEffect, useLayoutEffect, useRef, type MouseEvent as ReactMouseEvent, type RefObject } from 'react';
import { parseAspectRatio } from '../../render/aspectRatio';
import { DRAG_FACTOR, fadeOpacity, scrollGlides, SMOOTH_SCROLL_DELAY_MS, stripScrollTarget } from './filmstripScroll';
import { InsertButton } from './InsertButton';
import { SlideThumb } from './SlideThumb';
import { thumbProps, type SlidesViewProps } from './slidesViewProps';

const THUMB_HEIGHT = 80;
const GAP = 6;
const INSERT_SLOT = 20 + 2 * GAP;
const EDGE_PADDING = 8;

function useDragScroll(strip: RefObject<HTMLDivElement | null>) {
  return useCallback((event: ReactMouseEvent) => {
    const element = strip.current;
    if (!element || event.button !== 0) return;
    if ((event.target as Element).closest('button')) return;
    const startX = event.clientX;
    const startScroll = element.scrollLeft;
    const move = (moved: MouseEvent) => {
      element.scrollLeft = startScroll - (moved.clientX - startX) * DRAG_FACTOR;
    };
    const end = () => {
      window.removeEventListener('mousemove', move);
      window.removeEventListener('mouseup', end);
    };
    window.addEventListener('mousemove', move);
    window.addEventListener('mouseup', end);
    event.preventDefault();
  }, [strip]);
}

export function Filmstrip(props: SlidesViewProps) {
  const { item, theme, current, onInsert } = props;
  const slides = item.slides ?? [];
  const ratio = parseAspectRatio(theme.aspectRatio);
  const thumbWidth = Math.round((THUMB_HEIGHT * ratio.width) / ratio.height);
  const stride = thumbWidth + (onInsert ? INSERT_SLOT : GAP);
  const leading = EDGE_PADDING + (onInsert ? INSERT_SLOT : 0);

  const strip = useRef<HTMLDivElement>(null);
  const leftFade = useRef<HTMLDivElement>(null);
  const rightFade = useRef<HTMLDivElement>(null);
  const virtualizer = useVirtualizer({
    horizontal: true,
    count: slides.length,
    // Rendering in the same task as the scroll event would stretch that task; React batches instead.
    useFlushSync: false,
    getScrollElement: () => strip.current,
    estimateSize: () => stride,
    paddingStart: leading,
    paddingEnd: EDGE_PADDING,
    overscan: 4,
  });

  // The fades follow the scroll without re-rendering anything.
  const updateFades = useCallback(() => {
    const element = strip.current;
    if (!element) return;
    const rest = element.scrollWidth - element.clientWidth - element.scrollLeft;
    if (leftFade.current) leftFade.current.style.opacity = String(fadeOpacity(element.scrollLeft));
    if (rightFade.current) rightFade.current.style.opacity = String(fadeOpacity(rest));
  }, []);
  useLayoutEffect(updateFades, [updateFades, slides.length, stride]);

  const shownItem = useRef<unknown>(null);
  useEffect(() => {
    const element = strip.current;
    if (!element) return;
    const firstShown = shownItem.current === null;
    const itemChanged = !firstShown && shownItem.current !== item.id;
    shownItem.current = item.id;
    const target = () =>
      stripScrollTarget(current, {
        start: leading + current * stride,
        size: thumbWidth,
        viewport: element.clientWidth,
        scroll: element.scrollLeft,
        maxScroll: element.scrollWidth - element.clientWidth,
      });
    if (!scrollGlides(itemChanged, firstShown)) {
      element.scrollLeft = target();
      return;
    }
    const timer = window.setTimeout(() => element.scrollTo({ left: target(), behavior: 'smooth' }), SMOOTH_SCROLL_DELAY_MS);
    return () => window.clearTimeout(timer);
  }, [current, item.id, leading, stride, thumbWidth]);

  const startDrag = useDragScroll(strip);

  return (
    <div className="relative h-[120px] shrink-0">
      <div
        ref={strip}
        data-testid="filmstrip"
        onScroll={updateFades}
        onMouseDown={startDrag}
        className="h-full cursor-grab overflow-x-auto overflow-y-hidden [scrollbar-width:thin]"
      >
        <div className="relative h-full" style={{ width: virtualizer.getTotalSize() }}>
          {onInsert && slides.length > 0 && (
            <div className="absolute flex items-center" style={{ left: EDGE_PADDING + GAP, top: 8, height: THUMB_HEIGHT }}>
              <InsertButton at={0} onInsert={onInsert} />
            </div>
          )}
          {virtualizer.getVirtualItems().map(({ index, start }) => (
            <div key={index} className="absolute top-2 flex items-start" style={{ left: start }}>
              <SlideThumb variant="filmstrip" width={thumbWidth} {...thumbProps(props, index)} />
              {onInsert && (
                <div className="flex items-center" style={{ height: THUMB_HEIGHT, paddingLeft: GAP }}>
                  <InsertButton at={index + 1} onInsert={onInsert} />
                </div>
              )}
            </div>
          ))}
        </div>
      </div>
      <div ref={leftFade} className="pointer-events-none absolute inset-y-0 left-0 w-12 bg-gradient-to-r from-ground to-transparent" style={{ opacity: 0 }} />
      <div ref={rightFade} className="pointer-events-none absolute inset-y-0 right-0 w-12 bg-gradient-to-l from-ground to-transparent" style={{ opacity: 0 }} />
    </div>
  );
}
