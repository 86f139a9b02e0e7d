// Page behaviour that only makes sense inside the desktop host, where the web view must feel
// like a native window rather than a web page: no page scrolling or rubber-band bounce (inner
// lists still scroll), no browser context menu, no developer-tool or view-source keys, and
// native cursors. Installed once per page, before the view mounts; browser pages keep the
// browser's behaviour. The cursor rules themselves live in shell.css, keyed on SHELL_CLASS.

export const SHELL_CLASS = 'is-shell';

const SCROLLING_OVERFLOW = new Set(['auto', 'scroll', 'overlay']);

/** An element counts as scrollable when its overflow lets it scroll and its content is larger. */
function canScroll(el: Element): boolean {
  const style = el.ownerDocument.defaultView?.getComputedStyle(el);
  if (!style) return false;
  const vertical = SCROLLING_OVERFLOW.has(style.overflowY) && el.scrollHeight > el.clientHeight;
  const horizontal = SCROLLING_OVERFLOW.has(style.overflowX) && el.scrollWidth > el.clientWidth;
  return vertical || horizontal;
}

/** The first scrollable element from `target` up to the document root, or null. */
export function findScrollableAncestor(target: EventTarget | null): Element | null {
  let el: Element | null = target instanceof Element ? target : target instanceof Node ? target.parentElement : null;
  for (; el; el = el.parentElement) {
    if (canScroll(el)) return el;
  }
  return null;
}

/** Slack for fractional scroll positions at the far end (high-DPI screens stop a fraction short). */
const END_TOLERANCE_PX = 1;

/**
 * Whether a wheel would push `el` past an edge along the gesture's main axis; such a wheel
 * would otherwise chain to the page once the list has reached its end. Only the dominant
 * axis is tested: a touch-pad swipe down a list always drifts a little sideways, and testing
 * that drift against the list's (non-scrolling) side edges would freeze every vertical list.
 */
export function wheelPastEdge(el: Element, deltaX: number, deltaY: number): boolean {
  if (Math.abs(deltaY) >= Math.abs(deltaX)) {
    if (deltaY < 0) return el.scrollTop <= 0;
    if (deltaY > 0) return el.scrollTop + el.clientHeight >= el.scrollHeight - END_TOLERANCE_PX;
    return false;
  }
  if (deltaX < 0) return el.scrollLeft <= 0;
  return el.scrollLeft + el.clientWidth >= el.scrollWidth - END_TOLERANCE_PX;
}

/** Decides whether a wheel or touch-move must be cancelled so the page never scrolls. */
export function shouldCancelScroll(event: Event): boolean {
  const scroller = findScrollableAncestor(event.target);
  if (!scroller) return true;
  if (event.type === 'wheel') {
    const wheel = event as WheelEvent;
    return wheelPastEdge(scroller, wheel.deltaX, wheel.deltaY);
  }
  return false;
}

/** The fields of a key event that decide whether it opens developer tooling. */
export type KeyChord = Pick<KeyboardEvent, 'key' | 'code' | 'ctrlKey' | 'shiftKey' | 'altKey' | 'metaKey'>;

/** The letter a chord names, by its character or, when a modifier changed that, by its key position. */
function chordLetter(chord: KeyChord, letter: string): boolean {
  return chord.key.toLowerCase() === letter || chord.code === `Key${letter.toUpperCase()}`;
}

/**
 * F12, Ctrl+Shift+I/J/C (inspector, console, element picker), Ctrl+U (view source) and
 * Meta+Alt+I (the inspector on macOS). Letter case does not matter: Shift or Caps Lock
 * turns "i" into "I".
 */
export function isDeveloperKey(chord: KeyChord): boolean {
  if (chord.key === 'F12') return true;
  if (chord.ctrlKey && chord.shiftKey && ['i', 'j', 'c'].some((l) => chordLetter(chord, l))) return true;
  if (chord.ctrlKey && !chord.shiftKey && !chord.altKey && chordLetter(chord, 'u')) return true;
  return chord.metaKey && chord.altKey && chordLetter(chord, 'i');
}

/**
 * Installs the shell page behaviour on `doc`. Listeners are captured and not passive, so they
 * run before any element handler and may cancel the default. Returns the uninstaller.
 */
export function installShellPage(doc: Document): () => void {
  doc.documentElement.classList.add(SHELL_CLASS);
  const onScroll = (e: Event) => {
    if (shouldCancelScroll(e)) e.preventDefault();
  };
  const onContextMenu = (e: Event) => e.preventDefault();
  const onKeyDown = (e: KeyboardEvent) => {
    if (isDeveloperKey(e)) {
      e.preventDefault();
      e.stopPropagation();
    }
  };
  const options: AddEventListenerOptions = { capture: true, passive: false };
  doc.addEventListener('wheel', onScroll, options);
  doc.addEventListener('touchmove', onScroll, options);
  doc.addEventListener('contextmenu', onContextMenu, options);
  doc.addEventListener('keydown', onKeyDown, options);
  return () => {
    doc.documentElement.classList.remove(SHELL_CLASS);
    doc.removeEventListener('wheel', onScroll, options);
    doc.removeEventListener('touchmove', onScroll, options);
    doc.removeEventListener('contextmenu', onContextMenu, options);
    doc.removeEventListener('keydown', onKeyDown, options);
  };
}
