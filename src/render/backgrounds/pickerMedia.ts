// What the "Mídia" tab of the background picker lists and where "Importar" puts files. Pure.
import { fileNameOf, mediaKindOf, mergePickerMedia, type MediaFileEntry, type PickerMedia } from '../../model/media';
import { isMediaSlide, type SlideValue } from '../../model/slideValue';
import type { MediaKind } from './pickerRules';

/** The media folder's subfolder of each kind, as the tab's heading names it. */
export const MEDIA_FOLDER: Readonly<Record<MediaKind, 'imagens' | 'videos'>> = { images: 'imagens', videos: 'videos' };

export interface PickerTile extends PickerMedia {
  kind: 'image' | 'video';
}

const SLIDE_KIND: Readonly<Record<MediaKind, PickerTile['kind']>> = { images: 'image', videos: 'video' };

/** Pictures (or videos) that are slides of the schedule's items; audio and design slides never. */
export function scheduleMediaOf(items: ReadonlyArray<{ slides?: SlideValue[] }>, kind: MediaKind): PickerTile[] {
  const tiles: PickerTile[] = [];
  for (const item of items) {
    for (const slide of item.slides ?? []) {
      if (!isMediaSlide(slide) || slide.type !== SLIDE_KIND[kind] || !slide.url) continue;
      tiles.push({ url: slide.url, name: slide.name, kind: SLIDE_KIND[kind], ...(slide.fullPath ? { fullPath: slide.fullPath } : {}) });
    }
  }
  return tiles;
}

/** The tiles after "Importar": the library's files of the kind, then the schedule's, each once. */
export function pickerTiles(library: readonly MediaFileEntry[], schedule: readonly PickerTile[]): PickerTile[] {
  const fromLibrary = library.map(({ url, name, fullPath, type }) => ({ url, name, fullPath, kind: type }));
  return mergePickerMedia<PickerTile>(fromLibrary, schedule);
}

/** What choosing a tile stores: the file's full path, its address when it has none. */
export const tileBackground = (tile: PickerMedia): string => tile.fullPath || tile.url;

/** Where "Importar" puts a file: a picture in "imagens", every other file in "videos". */
export const importFolderOf = (path: string): 'imagens' | 'videos' => (mediaKindOf(fileNameOf(path)) === 'image' ? 'imagens' : 'videos');
