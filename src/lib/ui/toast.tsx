// Short notes to the operator that leave by themselves ("Programação salva", a failed save...).
// One Toaster is mounted by the control window's root; anything may call notify.
import { toast, Toaster as SonnerToaster } from 'sonner';

export const notify = {
  success: (message: string, description?: string) => toast.success(message, { description }),
  error: (message: string, description?: string) => toast.error(message, { description }),
  info: (message: string, description?: string) => toast(message, { description }),
};

/** Toasts sit above everything, the title bar included. */
export function Toaster() {
  return <SonnerToaster theme="dark" position="bottom-right" richColors closeButton toastOptions={{ duration: 4000 }} style={{ zIndex: 2000 }} />;
}
