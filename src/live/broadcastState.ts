// Builds the broadcast state (the record the transparent OBS page draws) from the projection. It
// follows the projection (item, slide, effective theme) and the output switches, but never the
// black-out of the background: the page draws no background at all. Only text slides are ever
// published; a picture, video or design slide on the air sends empty text. Pure.
import type { BroadcastState } from '../model/broadcastState';
import type { Layout, SlideData } from '../model/layoutTypes';
import { passageReference } from '../render/passageReference';
import type { Theme } from '../model/theme';
import type { SlideItem } from '../model/slideItem';
import { cleanText } from '../model/slideValue';

/** The projected display item: its `slides` are the display slides the outputs step through. */
export interface BroadcastItem extends SlideItem {
  tone?: string;
}

export interface BroadcastInput {
  /** null when nothing is projected, or the projected id is found nowhere. */
  item: BroadcastItem | null;
  slideIndex: number;
  theme: Theme;
  layout: Layout;
  isLive: boolean;
  clearText: boolean;
}

export function buildBroadcastState({ item, slideIndex, theme, layout, isLive, clearText }: BroadcastInput): BroadcastState {
  const slides = Array.isArray(item?.slides) ? item.slides : [];
  const slide = slides[slideIndex];
  const isBible = item?.type === 'bible';
  const shown = isLive && !clearText && typeof slide === 'string';
  const content = shown ? cleanText(slide) : '';
  const title = shown ? cleanText(item?.title) : '';
  const data: SlideData = {
    content,
    title,
    artist: shown ? cleanText(item?.artist) : '',
    reference: shown && isBible ? passageReference(title, content) : '',
    slideIndex,
    totalSlides: slides.length,
    isBible,
  };
  // The key is kept through clear text (the stage of a live stream still wants the key);
  // it is left out, not emptied, when the item has none.
  if (typeof item?.tone === 'string') data.tone = item.tone;
  return { layout, theme, data };
}
