// "ADICIONAR" on a media item: the files the operator picked go to the backend's file storage one
// after another and come back as media slides. One failure stops the lot, so the item is either
// given every picked file or left as it was.
import type { MediaKind, MediaSlide } from '../../model/slideValue';

export interface PickedFile extends Blob {
  name: string;
}

export const ADD_MEDIA_FAILURE = 'Erro ao adicionar mídia local: ';

/** A video by its type; anything else the picker let through is shown as a picture. */
export const pickedKind = (file: PickedFile): MediaKind => (file.type.startsWith('video/') ? 'video' : 'image');

export async function uploadMediaFiles(files: readonly PickedFile[], upload: (file: PickedFile) => Promise<string>): Promise<MediaSlide[]> {
  const slides: MediaSlide[] = [];
  for (const file of files) slides.push({ type: pickedKind(file), url: await upload(file), name: file.name });
  return slides;
}

export function failureMessage(error: unknown): string {
  return ADD_MEDIA_FAILURE + (error instanceof Error ? error.message : String(error));
}
