import { afterEach, describe, expect, it } from 'vitest';
import { installShellPage, isDeveloperKey, SHELL_CLASS, shouldCancelScroll, type KeyChord } from './shellPage';

// jsdom does no layout, so a list's geometry is given by hand.
function box(
  parent: Element,
  geometry: Partial<Record<'scrollTop' | 'scrollLeft' | 'scrollHeight' | 'clientHeight' | 'scrollWidth' | 'clientWidth', number>>,
  overflow = 'visible',
): HTMLElement {
  const el = document.createElement('div');
  // Longhands, because jsdom does not expand the overflow shorthand in computed styles.
  el.style.overflowX = overflow;
  el.style.overflowY = overflow;
  const all = { scrollTop: 0, scrollLeft: 0, scrollHeight: 100, clientHeight: 100, scrollWidth: 100, clientWidth: 100, ...geometry };
  for (const [key, value] of Object.entries(all)) Object.defineProperty(el, key, { configurable: true, value });
  parent.appendChild(el);
  return el;
}

function wheelOn(target: Element, deltaX: number, deltaY: number): WheelEvent {
  const event = new WheelEvent('wheel', { deltaX, deltaY, bubbles: true, cancelable: true });
  target.dispatchEvent(event);
  return event;
}

const TALL = { scrollHeight: 500, clientHeight: 100 };
const WIDE = { scrollWidth: 500, clientWidth: 100 };

describe('page scroll capture', () => {
  let uninstall = () => {};
  afterEach(() => {
    uninstall();
    document.body.innerHTML = '';
  });

  it.each([
    { name: 'no scrollable ancestor', list: null, deltaX: 0, deltaY: 40, cancelled: true },
    { name: 'overflow hidden does not count as scrollable', list: { overflow: 'hidden', ...TALL }, deltaX: 0, deltaY: 40, cancelled: true },
    { name: 'overflow auto whose content fits does not count', list: { overflow: 'auto' }, deltaX: 0, deltaY: 40, cancelled: true },
    { name: 'list at top, wheel up', list: { overflow: 'auto', ...TALL, scrollTop: 0 }, deltaX: 0, deltaY: -40, cancelled: true },
    { name: 'list at top, wheel down', list: { overflow: 'auto', ...TALL, scrollTop: 0 }, deltaX: 0, deltaY: 40, cancelled: false },
    { name: 'list in the middle, wheel up', list: { overflow: 'scroll', ...TALL, scrollTop: 200 }, deltaX: 0, deltaY: -40, cancelled: false },
    { name: 'list at bottom, wheel down', list: { overflow: 'auto', ...TALL, scrollTop: 400 }, deltaX: 0, deltaY: 40, cancelled: true },
    { name: 'list a fraction short of bottom, wheel down', list: { overflow: 'auto', ...TALL, scrollTop: 399.5 }, deltaX: 0, deltaY: 40, cancelled: true },
    { name: 'list 2 px short of bottom, wheel down', list: { overflow: 'auto', ...TALL, scrollTop: 398 }, deltaX: 0, deltaY: 40, cancelled: false },
    { name: 'list at bottom, wheel up', list: { overflow: 'auto', ...TALL, scrollTop: 400 }, deltaX: 0, deltaY: -40, cancelled: false },
    { name: 'strip at left edge, wheel left', list: { overflow: 'auto', ...WIDE, scrollLeft: 0 }, deltaX: -40, deltaY: 0, cancelled: true },
    { name: 'strip at left edge, wheel right', list: { overflow: 'auto', ...WIDE, scrollLeft: 0 }, deltaX: 40, deltaY: 0, cancelled: false },
    { name: 'strip at right edge, wheel right', list: { overflow: 'auto', ...WIDE, scrollLeft: 400 }, deltaX: 40, deltaY: 0, cancelled: true },
    { name: 'vertical list, sideways swipe', list: { overflow: 'auto', ...TALL, scrollTop: 200 }, deltaX: 40, deltaY: 0, cancelled: true },
    { name: 'vertical list, downward swipe drifting sideways', list: { overflow: 'auto', ...TALL, scrollTop: 200 }, deltaX: 3, deltaY: 40, cancelled: false },
  ])('$name -> cancelled: $cancelled', ({ list, deltaX, deltaY, cancelled }) => {
    uninstall = installShellPage(document);
    let container: Element = document.body;
    if (list) {
      const { overflow, ...geometry } = list;
      container = box(document.body, geometry, overflow);
    }
    // The wheel lands on a row inside the list, not on the list itself.
    const row = box(container, {});
    expect(wheelOn(row, deltaX, deltaY).defaultPrevented).toBe(cancelled);
  });

  it('tests only the nearest scrollable list, not one further out', () => {
    uninstall = installShellPage(document);
    const outer = box(document.body, { ...TALL, scrollTop: 200 }, 'auto');
    const inner = box(outer, { ...TALL, scrollTop: 400 }, 'auto');
    expect(wheelOn(box(inner, {}), 0, 40).defaultPrevented).toBe(true);
  });

  it('lets a touch move through inside a list and stops it elsewhere', () => {
    const list = box(document.body, { ...TALL, scrollTop: 400 }, 'auto');
    const touch = (target: Element) => {
      const event = new Event('touchmove', { bubbles: true, cancelable: true });
      Object.defineProperty(event, 'target', { value: target });
      return shouldCancelScroll(event);
    };
    expect(touch(box(list, {}))).toBe(false);
    expect(touch(box(document.body, {}))).toBe(true);
  });

  it('marks the page and suppresses the context menu until uninstalled', () => {
    uninstall = installShellPage(document);
    expect(document.documentElement.classList.contains(SHELL_CLASS)).toBe(true);
    const menu = new MouseEvent('contextmenu', { bubbles: true, cancelable: true });
    document.body.dispatchEvent(menu);
    expect(menu.defaultPrevented).toBe(true);

    uninstall();
    uninstall = () => {};
    expect(document.documentElement.classList.contains(SHELL_CLASS)).toBe(false);
    expect(wheelOn(document.body, 0, 40).defaultPrevented).toBe(false);
  });
});

describe('developer keys', () => {
  const chord = (key: string, mods: Partial<KeyChord> = {}, code = ''): KeyChord => ({
    key,
    code,
    ctrlKey: false,
    shiftKey: false,
    altKey: false,
    metaKey: false,
    ...mods,
  });

  it.each([
    ['F12', chord('F12'), true],
    ['Ctrl+Shift+I', chord('I', { ctrlKey: true, shiftKey: true }, 'KeyI'), true],
    ['Ctrl+Shift+i (Caps Lock)', chord('i', { ctrlKey: true, shiftKey: true }, 'KeyI'), true],
    ['Ctrl+Shift+J', chord('J', { ctrlKey: true, shiftKey: true }, 'KeyJ'), true],
    ['Ctrl+Shift+C', chord('C', { ctrlKey: true, shiftKey: true }, 'KeyC'), true],
    ['Ctrl+U', chord('u', { ctrlKey: true }, 'KeyU'), true],
    ['Meta+Alt+I (macOS types a dead key)', chord('Dead', { metaKey: true, altKey: true }, 'KeyI'), true],
    ['Ctrl+C (copy)', chord('c', { ctrlKey: true }, 'KeyC'), false],
    ['Ctrl+I without Shift', chord('i', { ctrlKey: true }, 'KeyI'), false],
    ['Shift+I (typing)', chord('I', { shiftKey: true }, 'KeyI'), false],
    ['Ctrl+Shift+U', chord('U', { ctrlKey: true, shiftKey: true }, 'KeyU'), false],
    ['F11', chord('F11'), false],
    ['Meta+I', chord('i', { metaKey: true }, 'KeyI'), false],
  ])('%s -> %s', (_name, keys, cancelled) => {
    expect(isDeveloperKey(keys)).toBe(cancelled);
  });

  it('cancels the key before the page sees it, once installed', () => {
    const uninstall = installShellPage(document);
    let reachedPage = false;
    const onKey = () => (reachedPage = true);
    document.body.addEventListener('keydown', onKey);
    const event = new KeyboardEvent('keydown', { key: 'F12', bubbles: true, cancelable: true });
    document.body.dispatchEvent(event);
    document.body.removeEventListener('keydown', onKey);
    uninstall();
    expect(event.defaultPrevented).toBe(true);
    expect(reachedPage).toBe(false);
  });
});
