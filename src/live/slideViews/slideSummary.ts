// A slide as a line of text, where a view shows words rather than pictures (list rows, compact
// grid rows): its text, the media's name, or what it is when it has neither.
import { isMediaSlide, slideText, type SlideValue } from '../../model/slideValue';

export type SlideSummary = { kind: 'text'; text: string } | { kind: 'media'; name: string } | { kind: 'blank' };

export function slideSummary(slide: SlideValue | undefined): SlideSummary {
  if (isMediaSlide(slide)) return { kind: 'media', name: slide.name || 'Mídia' };
  const text = slideText(slide);
  return text.trim() === '' ? { kind: 'blank' } : { kind: 'text', text };
}

/** The first `count` lines of a text. */
export const firstLines = (text: string, count: number): string => text.split('\n').slice(0, count).join('\n');
