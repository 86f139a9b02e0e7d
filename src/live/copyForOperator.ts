// A copy the operator asked for: true once the clipboard took the text. A refusal is logged and
// told to the operator, since nothing else would show that the copy did not happen.
import { notify } from '../lib/ui/toast';
import { writeClipboardText } from '../platform/clipboard';

export const COPY_REFUSED = 'Não foi possível copiar para a área de transferência.';

/** Call it straight from the click handler: the clipboard accepts writes only during a click. */
export async function copyForOperator(text: string): Promise<boolean> {
  try {
    await writeClipboardText(text);
    return true;
  } catch (error) {
    console.error('Erro ao copiar para a área de transferência:', error);
    notify.error(COPY_REFUSED);
    return false;
  }
}
