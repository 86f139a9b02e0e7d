// When one slide replaces another: a text or design slide is identified by its text, a media
// object by its address. Two consecutive slides with the same identity do not animate.
import { cleanText, isDesignSlide, slideText } from '../model/slideValue';
import { isRecord } from '../lib/isRecord';

/** Null when there is nothing to draw (absent content or empty text). */
export function slideIdentity(content: unknown): string | null {
  if (content === null || content === undefined) return null;
  if (typeof content === 'string') return cleanText(content) === '' ? null : `text:${content}`;
  if (isDesignSlide(content)) return `text:${slideText(content)}`;
  if (isRecord(content)) return `media:${typeof content.url === 'string' ? content.url : ''}`;
  return null;
}
