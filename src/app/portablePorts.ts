// The real effects of the schedule file: the host's files, boxes and media import job inside the
// shell, a download and the page's picker in a plain browser, and the window's toasts.
import type { MediaIntake } from '../data/portable/mediaRelink';
import type { PortablePorts } from '../data/portable/portableSlice';
import { fileAccess } from '../lib/fileAccess';
import { notify } from '../lib/ui/toast';
import { convertFileSrc } from '../platform/assets';
import { isShell } from '../platform/bridge';
import { downloadText, pickFile } from '../platform/browserFiles';
import { askConfirm, openDialog, saveDialog } from '../platform/dialogs';
import { hostMediaImporter } from '../platform/hostMediaImporter';

const MEDIA_COPY_TOAST = 'midias-da-programacao';

function hostMediaIntake(): MediaIntake {
  const importer = hostMediaImporter();
  return {
    async copyIn(items, progress) {
      const outcome = await importer.run(items, (step) => progress(step.index + 1, items.length));
      for (const failure of outcome.failed) console.error('Erro ao copiar arquivos para pasta de mídia:', failure.name, failure.code, failure.message);
      return outcome.copied;
    },
    addressOf: convertFileSrc,
  };
}

export function portablePorts(): Omit<PortablePorts, 'library' | 'libraryActions'> {
  let intake: MediaIntake | null = null;
  return {
    files: fileAccess,
    media: () => (isShell() ? (intake ??= hostMediaIntake()) : null),
    dialogs: {
      openFile: (options) => openDialog(options),
      saveFile: (options) => saveDialog(options),
      confirm: (message) => askConfirm(message, { kind: 'warning' }),
    },
    browser: { download: downloadText, pickFile },
    notify: {
      success: (message, detail) => void notify.success(message, detail),
      error: (message, detail) => void notify.error(message, detail),
      progress: (message) => void notify.progress(MEDIA_COPY_TOAST, message),
      progressDone: () => notify.dismiss(MEDIA_COPY_TOAST),
    },
    timers: { set: (callback, ms) => setTimeout(callback, ms), clear: (handle) => clearTimeout(handle as number) },
  };
}
