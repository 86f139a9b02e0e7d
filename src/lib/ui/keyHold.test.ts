import { afterEach, describe, expect, it, vi } from 'vitest';
import { createEscapeRegistry } from './escapeRegistry';
import { holdKeys, holdKeysWhileLifted, type HeldPress } from './keyHold';

const press = (target: EventTarget, key = 'F1') => {
  const event = new KeyboardEvent('keydown', { key, bubbles: true, cancelable: true });
  target.dispatchEvent(event);
  return event;
};

describe('holding the keys', () => {
  const removers: (() => void)[] = [];
  const listen = (target: EventTarget, name: string, seen: string[], capture = false) => {
    const listener = () => seen.push(name);
    target.addEventListener('keydown', listener, { capture });
    removers.push(() => target.removeEventListener('keydown', listener, { capture }));
  };
  afterEach(() => {
    removers.splice(0).forEach((remove) => remove());
    document.body.innerHTML = '';
  });

  it.each<[HeldPress, string[]]>([
    ['stop', []],
    ['page', ['layer', 'field']],
    ['on', ['layer', 'field', 'window']],
  ])("a press held with '%s' reaches %j", (verdict, reached) => {
    document.body.innerHTML = '<input>';
    const field = document.querySelector('input')!;
    const seen: string[] = [];
    // Listeners installed before the hold: a dialog layer on the document, the window's shortcuts.
    listen(document, 'layer', seen, true);
    listen(field, 'field', seen);
    listen(window, 'window', seen);
    const release = holdKeys(window, () => verdict, createEscapeRegistry());
    press(field);
    release();
    press(field);
    expect(seen).toEqual([...reached, 'layer', 'field', 'window']);
  });

  it('lets Escape close a box opened above the hold, and nothing below it', () => {
    const registry = createEscapeRegistry();
    const closeEditor = vi.fn();
    const closeBox = vi.fn();
    registry.register('setlistEditor', closeEditor);
    const release = holdKeys(window, () => 'stop', registry);
    registry.press();
    const unregisterBox = registry.register(null, closeBox);
    registry.press();
    unregisterBox();
    release();
    registry.press();
    expect([closeBox.mock.calls.length, closeEditor.mock.calls.length]).toEqual([1, 1]);
  });

  it('while a row is lifted, marks every press handled before the page sees it and lets Escape close no dialog', () => {
    const registry = createEscapeRegistry();
    const closeEditor = vi.fn();
    registry.register('setlistEditor', closeEditor);
    const seen: boolean[] = [];
    const listener = (event: KeyboardEvent) => seen.push(event.defaultPrevented);
    document.addEventListener('keydown', listener, { capture: true });
    removers.push(() => document.removeEventListener('keydown', listener, { capture: true }));

    const release = holdKeysWhileLifted(window, registry);
    press(document.body);
    registry.press();
    expect(seen).toEqual([true]);
    expect(closeEditor).not.toHaveBeenCalled();

    release();
    press(document.body);
    registry.press();
    expect(seen).toEqual([true, false]);
    expect(closeEditor).toHaveBeenCalledOnce();
  });
});
