// Where a key press comes from. Presses typed into a text field (an input box, a text area, a
// drop-down list or an editable element) belong to that field: the window's shortcuts leave them.
export function isTypingTarget(target: EventTarget | null): boolean {
  if (typeof Element === 'undefined' || !(target instanceof Element)) return false;
  if (target.closest('input, textarea, select')) return true;
  return target instanceof HTMLElement && target.isContentEditable;
}

/** Ctrl, or Cmd on a Mac keyboard. */
export const withCommand = (event: Pick<KeyboardEvent, 'ctrlKey' | 'metaKey'>): boolean => event.ctrlKey || event.metaKey;

export type KeyPress = Pick<KeyboardEvent, 'key' | 'code' | 'target' | 'ctrlKey' | 'metaKey' | 'shiftKey' | 'altKey'>;
