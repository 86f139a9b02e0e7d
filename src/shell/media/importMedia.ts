// "Importar mídia": the operator picks files, each one is first tried through its media address
// (a picture must decode, a video must show a frame within 10 s), and the ones the page can show
// go to the host's import job, with a progress note that can cancel it. Every refusal is told by
// name; files already copied when a later one fails stay.
import { fileNameOf, mediaKindOf } from '../../model/media';
import type { ImportProgress, LocalMedia } from '../../platform/localMedia';
import { importProgressText, noSpaceText, unsupportedFileText } from './mediaTexts';

/** What the open dialog's filter "Mídias" offers. */
export const IMPORT_EXTENSIONS = ['png', 'jpg', 'jpeg', 'gif', 'webp', 'mp4', 'webm', 'mov', 'm4v'];

export interface ImportScreen {
  /** The native open dialog: several files, or null when cancelled. */
  pick(): Promise<string[] | null>;
  canShow(address: string, kind: 'image' | 'video'): Promise<boolean>;
  error(message: string): void;
  progress(message: string, cancel: () => void): void;
  progressDone(): void;
}

const percentOf = ({ bytesDone, bytesTotal }: ImportProgress) =>
  bytesTotal > 0 ? Math.min(100, Math.round((bytesDone / bytesTotal) * 100)) : 0;

async function showable(media: LocalMedia, screen: ImportScreen, path: string): Promise<boolean> {
  const kind = mediaKindOf(fileNameOf(path));
  return kind !== null && screen.canShow(await media.resolveAddress(path), kind);
}

/** True when something was copied (the caller then reloads the listings). */
export async function importMedia(media: LocalMedia, targetRelativePath: string, screen: ImportScreen): Promise<boolean> {
  let picked: string[] | null;
  try {
    picked = await screen.pick();
  } catch (error) {
    console.error('Erro ao selecionar arquivos:', error);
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
  const result = await media.copyIn(accepted, targetRelativePath, (progress) =>
    screen.progress(importProgressText(progress.index + 1, accepted.length, progress.name, percentOf(progress)), cancel),
  );
  screen.progressDone();
  for (const failure of result.failed) {
    if (failure.code === 'no_space') screen.error(noSpaceText(failure.name));
    else if (failure.code === 'unsupported') screen.error(unsupportedFileText(failure.name));
    else console.error('Erro ao copiar arquivos para pasta de mídia:', failure.name, failure.message);
  }
  return result.copied.length > 0;
}
