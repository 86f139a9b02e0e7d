// Closing a form that differs from how it opened asks first, in the system's own box, and
// closes only once the answer "yes" is in. Every way out goes through it: "CANCELAR", the close
// button, a click outside and Escape.
import { askConfirm } from '../../platform/dialogs';

export const DISCARD_QUESTION = 'Descartar as alterações não salvas?';

/**
 * A dialog's closer: closes at once when nothing changed; otherwise refuses (false) and asks.
 * `ask` is the system box unless a test gives another.
 */
export function guardedClose(changed: boolean, close: () => void, ask: (question: string) => Promise<boolean> = askConfirm): boolean {
  if (!changed) {
    close();
    return true;
  }
  void ask(DISCARD_QUESTION).then((yes) => {
    if (yes) close();
  });
  return false;
}
