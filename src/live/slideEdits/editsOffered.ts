// Which edits the centre panel offers for an item. A Bible item shows one verse per slide and
// has no sections, and a media item holds media entries only: neither can show a blank slide or
// a section, and neither is left without slides (deleting a song's only slide leaves a blank).
import type { SlideValue } from '../../model/slideValue';

export interface EditsOffered {
  insert: boolean;
  duplicate: boolean;
  delete: boolean;
  group: boolean;
}

const NONE: EditsOffered = { insert: false, duplicate: false, delete: false, group: false };

export function editsOffered(item: { type?: string; slides?: readonly SlideValue[] } | null | undefined): EditsOffered {
  if (!item) return NONE;
  const count = item.slides?.length ?? 0;
  if (item.type === 'bible' || item.type === 'media') return { insert: false, duplicate: count > 0, delete: count > 1, group: false };
  return { insert: true, duplicate: count > 0, delete: count > 0, group: count > 0 };
}
