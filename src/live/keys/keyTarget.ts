// Where a key press comes from. Presses typed into a text field (an input box, a text area, a
// drop-down list or an editable element) belong to that field: the window's shortcuts leave them.
export function isTypingTarget(target: EventTarget | null): boolean {
  if (typeof Element === 'undefined' || !(target instanceof Element)) return false;
  if (target.closest('input, textarea, select')) return true;
  return target instanceof HTMLElement && target.isContentEditable;
}

/** A press made inside an open dialog (a button of the lyrics editor, a menu item) is the dialog's. */
export function isInsideDialog(target: EventTarget | null): boolean {
  if (typeof Element === 'undefined' || !(target instanceof Element)) return false;
  return target.closest('[role="dialog"], [role="alertdialog"]') !== null;
}

/** Ctrl, or Cmd on a Mac keyboard. */
export const withCommand = (event: Pick<KeyboardEvent, 'ctrlKey' | 'metaKey'>): boolean => event.ctrlKey || event.metaKey;

export type KeyPress = Pick<KeyboardEvent, 'key' | 'code' | 'target' | 'ctrlKey' | 'metaKey' | 'shiftKey' | 'altKey'>;
