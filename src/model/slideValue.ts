// Slide values: what one element of an item's `slides` list can hold, and the one rule that
// turns any of them into the text shown for it. Everything that speaks of "slide text" (display
// division, tokens, previews, the phone remote) goes through `slideText`, so a design slide or a
// stringified object never leaks onto a screen. Pure functions; nothing here throws.
import { isRecord } from '../lib/isRecord';

/** Shown when an object was once written into a text field; it never counts as text. */
export const OBJECT_TEXT = '[object Object]';

/** The blank slide that the operator inserts: one space, so it survives as a non-empty string. */
export const BLANK_SLIDE = ' ';

export type MediaKind = 'image' | 'video' | 'audio';

/** A picture, video or sound of a media item. Cloud uploads carry only type, url and name. */
export interface MediaSlide {
  type: MediaKind;
  url: string;
  name: string;
  fullPath?: string;
  ext?: string;
}

/** The part of a design layer that the slide text rule reads; the rest is the layout's. */
export interface DesignSlideLayer {
  type?: string;
  text?: string;
  [field: string]: unknown;
}

/** Made by an older editor; this program reads, shows and carries it but never creates one. */
export interface DesignSlide {
  type: 'design';
  baseText?: string;
  layers?: DesignSlideLayer[];
  name?: string;
  [field: string]: unknown;
}

export type SlideValue = string | MediaSlide | DesignSlide;

const MEDIA_KINDS: readonly string[] = ['image', 'video', 'audio'];

export function isDesignSlide(value: unknown): value is DesignSlide {
  return isRecord(value) && value.type === 'design';
}

export function isMediaSlide(value: unknown): value is MediaSlide {
  return isRecord(value) && typeof value.type === 'string' && MEDIA_KINDS.includes(value.type);
}

/** A text with the stringified-object artefact removed; anything that is not a string is empty. */
export function cleanText(value: unknown): string {
  return typeof value === 'string' && value !== OBJECT_TEXT ? value : '';
}

function isBlank(text: string): boolean {
  return text.trim() === '';
}

// A layer whose text holds a token ("{{titulo}}") is a template slot, not the slide's words.
function firstPlainLayerText(layers: unknown): string {
  if (!Array.isArray(layers)) return '';
  for (const layer of layers) {
    if (!isRecord(layer) || layer.type !== 'text') continue;
    const text = cleanText(layer.text);
    if (!isBlank(text) && !text.includes('{{')) return text;
  }
  return '';
}

function designSlideText(slide: DesignSlide): string {
  const base = cleanText(slide.baseText);
  if (!isBlank(base)) return base;
  const layerText = firstPlainLayerText(slide.layers);
  if (layerText !== '') return layerText;
  const name = cleanText(slide.name);
  return name === 'Slide' ? '' : name;
}

/**
 * The text of any slide value: a string is itself, a design slide its words, any other object
 * (a media entry) its file name. "[object Object]" and values of no known shape give "".
 */
export function slideText(value: unknown): string {
  if (typeof value === 'string') return cleanText(value);
  if (isDesignSlide(value)) return designSlideText(value);
  if (isRecord(value)) return cleanText(value.name);
  return '';
}
