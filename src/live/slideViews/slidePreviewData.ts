// What a preview of the centre panel shows for one slide of the selected item: the slide with
// the next one, the item's title, artist and key, the passage reference of a Bible text slide,
// its number and the count; and, for the slide on the air, the same clearing as the outputs.
import type { SlideData } from '../../model/layoutTypes';
import { isMediaSlide, slideText } from '../../model/slideValue';
import type { Theme } from '../../model/theme';
import { withoutBackground } from '../../render/outputFrame';
import { passageReference } from '../../render/passageReference';
import type { SelectedDisplayItem } from '../control/liveDerived';

export function slidePreviewData(item: SelectedDisplayItem, index: number): SlideData {
  const slides = item.slides ?? [];
  const content = slides[index] ?? '';
  const isBible = item.type === 'bible';
  const reference = isBible && !isMediaSlide(content) ? passageReference(item.title ?? '', slideText(content)) : '';
  return {
    content,
    nextContent: slides[index + 1] ?? '',
    title: item.title,
    artist: item.artist,
    tone: item.tone,
    reference,
    slideIndex: index,
    totalSlides: slides.length,
    isBible,
  };
}

export interface PreviewClearing {
  hideText: boolean;
  blackBackground: boolean;
}

/** The data and theme a preview draws once the outputs' clearing is applied to it. */
export function clearedPreview(data: SlideData, theme: Theme, clearing: PreviewClearing): { data: SlideData; theme: Theme } {
  return {
    data: clearing.hideText ? { ...data, content: '', reference: '' } : data,
    theme: clearing.blackBackground ? withoutBackground(theme) : theme,
  };
}
