// The layout editor's keys. While the editor is open every press is its own: it sees the press
// before any other listener, and no shortcut of the window or of the live screen behind it
// applies (F1 hides no text, an arrow puts no slide on the air). The presses it acts on stop at
// once; the others still reach the element they were typed in (a field of the editor types, its
// drop-down lists move) and stop there.
import { holdKeys, type HeldPress } from '../../lib/ui/keyHold';
import { isTypingTarget, withCommand, type KeyPress } from './keyTarget';

export interface LayoutEditorKeyContext {
  /**
   * The editor's own confirmation box, or one of its popups (colour picker, "+ CAMADA", an open
   * list), is open: that one handles the keys, Escape closing only it.
   */
  confirming: boolean;
  layerSelected: boolean;
  readOnly: boolean;
}

export type LayoutEditorKeyAction =
  | { kind: 'save' }
  | { kind: 'close' }
  | { kind: 'duplicateLayer' }
  | { kind: 'removeLayer' }
  | { kind: 'undo' }
  | { kind: 'redo' }
  /** Percent of the surface, right and down positive. */
  | { kind: 'moveLayer'; dx: number; dy: number };

/**
 * One of the editor's popups is open: Radix draws its menus, lists, popovers and the colour
 * picker in a popper wrapper; while one shows, the keys are its.
 */
export const editorPopupOpen = (document: Document) =>
  document.querySelector('[data-radix-popper-content-wrapper], [role="menu"]') !== null;

/** A nudge by arrow is half a percent of the surface, ten times that with Shift. */
const NUDGE = 0.5;
const SHIFT_NUDGE = 5;

const ARROWS: Readonly<Record<string, readonly [number, number]>> = {
  ArrowLeft: [-1, 0],
  ArrowRight: [1, 0],
  ArrowUp: [0, -1],
  ArrowDown: [0, 1],
};

export function layoutEditorKeyAction(event: KeyPress, context: LayoutEditorKeyContext): LayoutEditorKeyAction | null {
  if (context.confirming) return null;
  const command = withCommand(event);
  if (command && event.key.toLowerCase() === 's') return { kind: 'save' };
  if (event.key === 'Escape') return { kind: 'close' };
  // A text field keeps its own undo; elsewhere Ctrl+Z steps back through the layout's edits.
  if (isTypingTarget(event.target)) return null;
  if (command && event.key.toLowerCase() === 'z') return { kind: event.shiftKey ? 'redo' : 'undo' };
  if (command && event.key.toLowerCase() === 'y') return { kind: 'redo' };
  if (!context.layerSelected || context.readOnly) return null;
  if (command && event.key.toLowerCase() === 'd') return { kind: 'duplicateLayer' };
  if (event.key === 'Delete' || event.key === 'Backspace') return { kind: 'removeLayer' };
  const arrow = ARROWS[event.key];
  if (!arrow) return null;
  const by = event.shiftKey ? SHIFT_NUDGE : NUDGE;
  return { kind: 'moveLayer', dx: arrow[0] * by, dy: arrow[1] * by };
}

/**
 * Takes the window's keys for the layout editor until the returned release is called. `context`
 * is read at each press; `perform` runs the editor's operation for an action.
 */
export function holdKeysForLayoutEditor(
  target: Window,
  context: () => LayoutEditorKeyContext,
  perform: (action: LayoutEditorKeyAction) => void,
): () => void {
  return holdKeys(target, (event): HeldPress => {
    const action = layoutEditorKeyAction(event, context());
    if (!action) return 'page';
    event.preventDefault();
    perform(action);
    return 'stop';
  });
}
