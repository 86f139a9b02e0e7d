// The program's question before a removal: a title, the question, "CANCELAR" and the confirming
// button. Cancel has the focus, so a stray Enter removes nothing. The action runs only after the
// operator confirmed; closing in any other way (Escape, the backdrop, the close button) cancels.
import { Button } from './Button';
import { Dialog } from './Dialog';
import type { EscapeRank } from './escapeRegistry';

export interface ConfirmDialogProps {
  open: boolean;
  title: string;
  message: string;
  confirmLabel: string;
  cancelLabel?: string;
  onConfirm: () => void;
  onCancel: () => void;
  escapeRank?: EscapeRank | null;
}

export function ConfirmDialog({ open, title, message, confirmLabel, cancelLabel = 'CANCELAR', onConfirm, onCancel, escapeRank = null }: ConfirmDialogProps) {
  return (
    <Dialog
      open={open}
      onClose={onCancel}
      title={title}
      icon="warning"
      size="small"
      escapeRank={escapeRank}
      footer={
        <>
          <Button variant="ghost" onClick={onCancel} autoFocus>
            {cancelLabel}
          </Button>
          <Button variant="danger" onClick={onConfirm}>
            {confirmLabel}
          </Button>
        </>
      }
    >
      <p className="text-sm text-white/75">{message}</p>
    </Dialog>
  );
}
