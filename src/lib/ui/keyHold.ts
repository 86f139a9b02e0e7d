// Holding the window's keys for one owner: a row lifted for reordering, the layout editor. The
// holder listens in the capturing phase on the window, so it sees every press before anything
// else (the dialog frames, the root's and the centre panel's keys, the Escape listener) and
// decides how far the press goes. Escape closes no dialog behind the holder: the hold sits on top
// of the Escape order and refuses to close; a box the owner opens later sits above it and still
// closes with Escape.
import { escapeRegistry, type EscapeRegistry } from './escapeRegistry';

/**
 * How far a held press goes:
 * - 'stop': no other listener sees it (the owner acted on it);
 * - 'page': it reaches the element it was typed in and the layers of the page (a field still
 *   types, a drop-down list still moves, a box on top still takes Escape), but none of the
 *   window's own listeners;
 * - 'on': it goes on as usual; the holder may have marked it handled, which every shortcut of
 *   the window respects.
 */
export type HeldPress = 'stop' | 'page' | 'on';

export type KeyHolder = (event: KeyboardEvent) => HeldPress;

/** Gives every key press of `target` to `holder` first, until the returned release is called. */
export function holdKeys(target: Window, holder: KeyHolder, registry: EscapeRegistry = escapeRegistry): () => void {
  let pageOnly: KeyboardEvent | null = null;
  const first = (event: KeyboardEvent) => {
    const verdict = holder(event);
    if (verdict === 'stop') event.stopImmediatePropagation();
    else if (verdict === 'page') pageOnly = event;
  };
  // The document's bubbling phase is the last stop before the window's own listeners.
  const beforeWindow = (event: KeyboardEvent) => {
    if (event === pageOnly) event.stopPropagation();
    pageOnly = null;
  };
  target.addEventListener('keydown', first, { capture: true });
  target.document.addEventListener('keydown', beforeWindow);
  const unregister = registry.register(null, () => false);
  return () => {
    target.removeEventListener('keydown', first, { capture: true });
    target.document.removeEventListener('keydown', beforeWindow);
    unregister();
  };
}

/**
 * While a row is lifted for reordering by keyboard, its keys are the drag's alone. The drag
 * library listens on the document and takes only its own keys (arrows, Space, Enter, Escape), so
 * each press is marked handled and goes on: the library still reads it, and the window's
 * shortcuts (F1, a slide step going on the air) leave it.
 */
export function holdKeysWhileLifted(target: Window, registry: EscapeRegistry = escapeRegistry): () => void {
  return holdKeys(
    target,
    (event) => {
      event.preventDefault();
      return 'on';
    },
    registry,
  );
}
