// The lyrics editor's text: what it opens with, and the "texto" mode's preset buttons, which
// mark the block under the caret. Pure; positions are UTF-16 offsets as a text box reports them.
import type { SlideLabel } from '../../model/slideItem';
import { cleanText, slideText } from '../../model/slideValue';
import { isTitleCard } from '../displaySlides';
import { formatLyricsText } from '../lyricsText';
import type { EditableItem } from './editableItem';

export interface OpeningText {
  text: string;
  /** The stored index of each block shown, in order: block k came from stored slide shown[k]. */
  shown: number[];
}

// A Bible slide may be a placeholder while its verse lives in rawVerses; the screen shows the
// verse, so the editor does too.
function storedText(item: EditableItem, index: number): string {
  const text = slideText(item.slides?.[index]);
  if (text.trim() !== '' || item.type !== 'bible') return text;
  return cleanText(item.rawVerses?.[index]);
}

/**
 * The text the editor opens with: every stored slide with words and its stored label, without
 * blank slides and without the title card when more slides follow.
 */
export function openingText(item: EditableItem): OpeningText {
  const slides = Array.isArray(item.slides) ? item.slides : [];
  const groups = Array.isArray(item.slideGroups) ? item.slideGroups : [];
  let entries = slides
    .map((_, index) => ({ index, text: storedText(item, index), group: (groups[index] ?? null) as SlideLabel }))
    .filter((entry) => entry.text.trim() !== '');
  if (entries.length > 1 && isTitleCard(entries[0].text, item)) entries = entries.slice(1);
  return { text: formatLyricsText(entries), shown: entries.map((entry) => entry.index) };
}

export interface MarkedText {
  text: string;
  /** Where the caret goes: right after the marker line. */
  caret: number;
}

// A marker as a block's first line. A marker line that ends the text counts too: otherwise a
// preset on a marker-only last block would put a second marker in front of it, and the first
// would be projected as a lyric.
const LEADING_MARKER = /^\[[^\]\n]*\](\n|$)/;

/** Marks the block holding `caret` (the end of the text when null) as section `label`. */
export function markBlockAtCaret(text: string, caret: number | null, label: string): MarkedText {
  const position = caret === null ? text.length : Math.min(Math.max(caret, 0), text.length);
  const separator = position > 0 ? text.lastIndexOf('\n\n', position - 1) : -1;
  const start = separator >= 0 ? separator + 2 : 0;
  const marker = `[${label}]`;
  const existing = LEADING_MARKER.exec(text.slice(start));
  if (existing) {
    const lineBreak = existing[1];
    const replaced = text.slice(0, start) + marker + text.slice(start + existing[0].length - lineBreak.length);
    return { text: replaced, caret: start + marker.length + lineBreak.length };
  }
  return { text: `${text.slice(0, start)}${marker}\n${text.slice(start)}`, caret: start + marker.length + 1 };
}
