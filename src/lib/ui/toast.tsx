// Short notes to the operator that leave by themselves ("Programação salva", a failed save...).
// One Toaster is mounted by the control window's root; anything may call notify.
import { toast, Toaster as SonnerToaster } from 'sonner';

export const notify = {
  success: (message: string, description?: string) => toast.success(message, { description }),
  error: (message: string, description?: string) => toast.error(message, { description }),
  info: (message: string, description?: string) => toast(message, { description }),
  /** A note that stays, updated in place under `id`, with at most one button (a long copy's "Cancelar"). */
  progress: (id: string, message: string, action?: { label: string; onClick: () => void }) =>
    toast.loading(message, { id, duration: Infinity, action, closeButton: false }),
  dismiss: (id: string) => void toast.dismiss(id),
};

/** Toasts sit above everything, the title bar included. */
export function Toaster() {
  return <SonnerToaster theme="dark" position="bottom-right" richColors closeButton toastOptions={{ duration: 4000 }} style={{ zIndex: 2000 }} />;
}
