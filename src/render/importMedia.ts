// Copying media in, as both the media tab's "Importar mídia" and the background picker's
// "Importar" do it: the operator picks files, each one is first tried through its media address
// (a picture must decode, a video must show a frame within 10 s), and the ones the page can show
// go to the host's import job, with a progress note that can cancel it. Every refusal is told by
// name; files already copied when a later one fails stay.
import { notify } from '../lib/ui/toast';
import { fileNameOf, mediaKindOf } from '../model/media';
import { openDialog, type FileFilter } from '../platform/dialogs';
import type { CopyProgress, LocalMedia } from '../platform/localMedia';
import { canShowMedia } from './mediaThumbnails';

export interface ImportScreen {
  /** The native open dialog: several files, or null when cancelled. */
  pick(): Promise<string[] | null>;
  canShow(address: string, kind: 'image' | 'video'): Promise<boolean>;
  error(message: string): void;
  progress(message: string, cancel: () => void): void;
  progressDone(): void;
  /** The console line of a dialog that failed. */
  pickFailure: string;
}

export const importProgressText = (index: number, total: number, name: string, percent: number) =>
  `Importando ${index} de ${total}: ${name} — ${percent}%`;

export const unsupportedFileText = (name: string) => `Não foi possível importar "${name}": formato não suportado ou arquivo corrompido.`;

export const noSpaceText = (name: string) => `Espaço insuficiente no disco para importar "${name}".`;

const PROGRESS_TOAST = 'importacao-de-midia';

/** The control window's screen: the open dialog with `filter`, toasts for refusals and progress. */
export function importScreen(filter: FileFilter, pickFailure: string): ImportScreen {
  return {
    pick: () => openDialog({ multiple: true, filters: [filter] }),
    canShow: canShowMedia,
    error: (message) => void notify.error(message),
    progress: (message, cancel) => void notify.progress(PROGRESS_TOAST, message, { label: 'Cancelar', onClick: cancel }),
    progressDone: () => notify.dismiss(PROGRESS_TOAST),
    pickFailure,
  };
}

const percentOf = ({ bytesDone, bytesTotal }: CopyProgress) =>
  bytesTotal > 0 ? Math.min(100, Math.round((bytesDone / bytesTotal) * 100)) : 0;

async function showable(media: LocalMedia, screen: ImportScreen, path: string): Promise<boolean> {
  const kind = mediaKindOf(fileNameOf(path));
  return kind !== null && screen.canShow(await media.resolveAddress(path), kind);
}

/** The accepted files by target folder, in the order picked. */
function byFolder(paths: readonly string[], folderOf: (path: string) => string): Map<string, string[]> {
  const groups = new Map<string, string[]>();
  for (const path of paths) {
    const folder = folderOf(path);
    groups.set(folder, [...(groups.get(folder) ?? []), path]);
  }
  return groups;
}

/**
 * Copies the files the operator picks into the folder `folderOf` names for each (a relative path
 * in the media root). True when something was copied (the caller then reloads the listings).
 */
export async function importMedia(media: LocalMedia, folderOf: (path: string) => string, screen: ImportScreen): Promise<boolean> {
  let picked: string[] | null;
  try {
    picked = await screen.pick();
  } catch (error) {
    console.error(screen.pickFailure, error);
    return false;
  }
  if (!picked || picked.length === 0) return false;

  const accepted: string[] = [];
  for (const path of picked) {
    if (await showable(media, screen, path)) accepted.push(path);
    else screen.error(unsupportedFileText(fileNameOf(path)));
  }
  if (accepted.length === 0) return false;

  const cancel = () => void media.cancelCopy();
  screen.progress(importProgressText(1, accepted.length, fileNameOf(accepted[0]), 0), cancel);
  let copied = 0;
  let before = 0;
  for (const [folder, paths] of byFolder(accepted, folderOf)) {
    const offset = before;
    const result = await media.copyIn(paths, folder, (progress) =>
      screen.progress(importProgressText(offset + progress.index + 1, accepted.length, progress.name, percentOf(progress)), cancel),
    );
    before += paths.length;
    copied += result.copied.length;
    for (const failure of result.failed) {
      if (failure.code === 'no_space') screen.error(noSpaceText(failure.name));
      else if (failure.code === 'unsupported') screen.error(unsupportedFileText(failure.name));
      else console.error('Erro ao copiar arquivos para pasta de mídia:', failure.name, failure.message);
    }
    if (result.cancelled) break;
  }
  screen.progressDone();
  return copied > 0;
}
