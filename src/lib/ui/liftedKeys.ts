// While a row is lifted for reordering by keyboard, its keys are the drag's alone. The drag
// library listens on the document and takes only its own keys (arrows, Space, Enter, Escape);
// without this hold every other key would still reach the window's shortcuts (F1, a slide
// step going on the air), and Escape would reach the dialog frames, which listen before the
// drag library and would close the dialog the list sits in.
import { escapeRegistry, type EscapeRegistry } from './escapeRegistry';

/**
 * Holds every key press of `target` until the returned release is called: each press is marked
 * handled before any other listener sees it (the drag library still reads it), and Escape closes
 * no dialog, since the hold sits on top of the Escape order and refuses to close.
 */
export function holdKeysWhileLifted(target: Window, registry: EscapeRegistry = escapeRegistry): () => void {
  const hold = (event: KeyboardEvent) => event.preventDefault();
  target.addEventListener('keydown', hold, { capture: true });
  const unregister = registry.register(null, () => false);
  return () => {
    target.removeEventListener('keydown', hold, { capture: true });
    unregister();
  };
}
