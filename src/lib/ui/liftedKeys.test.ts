import { describe, expect, it, vi } from 'vitest';
import { createEscapeRegistry } from './escapeRegistry';
import { holdKeysWhileLifted } from './liftedKeys';

describe('holding the keys while a row is lifted', () => {
  it('marks every press handled before the page sees it and lets Escape close no dialog, until released', () => {
    const registry = createEscapeRegistry();
    const closeEditor = vi.fn();
    registry.register('setlistEditor', closeEditor);
    const seen: boolean[] = [];
    const listener = (event: KeyboardEvent) => seen.push(event.defaultPrevented);
    document.addEventListener('keydown', listener, { capture: true });
    const press = () => document.body.dispatchEvent(new KeyboardEvent('keydown', { key: 'F1', bubbles: true, cancelable: true }));

    const release = holdKeysWhileLifted(window, registry);
    press();
    registry.press();
    expect(seen).toEqual([true]);
    expect(closeEditor).not.toHaveBeenCalled();

    release();
    press();
    registry.press();
    expect(seen).toEqual([true, false]);
    expect(closeEditor).toHaveBeenCalledOnce();
    document.removeEventListener('keydown', listener, { capture: true });
  });
});
