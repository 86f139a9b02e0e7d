// A confirmation box that answers as a promise, so the editor's flows can ask and go on.
import { useCallback, useState, type ReactNode } from 'react';
import { ConfirmDialog } from '../../lib/ui/ConfirmDialog';
import type { Confirm, ConfirmRequest } from '../../render/editors/layoutEditorFlows';

export function useConfirmBox(): { confirm: Confirm; box: ReactNode; asking: boolean } {
  const [pending, setPending] = useState<{ request: ConfirmRequest; answer: (yes: boolean) => void } | null>(null);
  const confirm = useCallback<Confirm>((request) => new Promise((answer) => setPending({ request, answer })), []);
  const settle = (yes: boolean) => {
    pending?.answer(yes);
    setPending(null);
  };
  const box = pending && (
    <ConfirmDialog open title={pending.request.title} message={pending.request.message} confirmLabel={pending.request.confirmLabel}
      cancelLabel="Cancelar" onConfirm={() => settle(true)} onCancel={() => settle(false)} />
  );
  return { confirm, box, asking: pending !== null };
}
