// The real effects of the schedule file: the host's files and boxes inside the shell, a
// download and the page's picker in a plain browser, and the window's toasts.
import type { PortablePorts } from '../data/portable/portableSlice';
import { fileAccess } from '../lib/fileAccess';
import { notify } from '../lib/ui/toast';
import { downloadText, pickFile } from '../platform/browserFiles';
import { askConfirm, openDialog, saveDialog } from '../platform/dialogs';

export function portablePorts(): Omit<PortablePorts, 'library' | 'libraryActions'> {
  return {
    files: fileAccess,
    dialogs: {
      openFile: (options) => openDialog(options),
      saveFile: (options) => saveDialog(options),
      confirm: (message) => askConfirm(message, { kind: 'warning' }),
    },
    browser: { download: downloadText, pickFile },
    notify: { success: (message, detail) => void notify.success(message, detail), error: (message, detail) => void notify.error(message, detail) },
    timers: { set: (callback, ms) => setTimeout(callback, ms), clear: (handle) => clearTimeout(handle as number) },
  };
}
