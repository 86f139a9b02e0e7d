// Display division: the slides that every view and output actually steps through, cut from an
// item's stored slides at N lines each, and the section entry of each display slide. Both
// functions walk the same steps (collect texts, drop the title card, divide) so that display
// group k always belongs to display slide k. Derived values only; never stored.
import { expandGroupLabels, labelColor, presentLabel, type DisplayGroupEntry } from './groupLabels';
import { chunkLines, cleanLines } from './linesPerSlide';
import type { SlideItem, SlideLabel } from '../model/slideItem';
import { BLANK_SLIDE, cleanText, slideText, type SlideValue } from '../model/slideValue';

interface StoredText {
  text: string;
  index: number;
}

function storedSlides(item: SlideItem): SlideValue[] {
  return Array.isArray(item.slides) ? item.slides : [];
}

function rawVerses(item: SlideItem): unknown[] {
  return Array.isArray(item.rawVerses) ? item.rawVerses : [];
}

// Bible slides may hold nothing but a placeholder while the verse lives in rawVerses.
function storedTexts(item: SlideItem): StoredText[] {
  const verses = rawVerses(item);
  const texts: StoredText[] = [];
  storedSlides(item).forEach((slide, index) => {
    const text = slideText(slide) || cleanText(verses[index]);
    if (text !== '') texts.push({ text, index });
  });
  return texts;
}

function folded(value: unknown): string {
  return cleanText(value).trim().toLowerCase();
}

// Songs typed in or imported open with a card of title and artist, which is never projected.
// A song without a title has no card to recognise, so nothing is dropped for it.
export function isTitleCard(text: string, item: SlideItem): boolean {
  const first = text.trim().toLowerCase();
  const title = folded(item.title);
  const artist = folded(item.artist);
  if (title === '') return false;
  if (first === title || first === `${title}\n${artist}`) return true;
  return artist !== '' && (first === `${title}\nsem artista` || first === `${title}\n-`);
}

function withoutTitleCard<T extends StoredText>(texts: T[], item: SlideItem): T[] {
  return texts.length > 1 && isTitleCard(texts[0].text, item) ? texts.slice(1) : texts;
}

/** The display slides cut from one stored text; a blank slide shows only in a frozen song. */
function divideText(text: string, frozen: boolean, linesPerSlide: number): string[] {
  if (text.trim() === '') return frozen ? [BLANK_SLIDE] : [];
  const lines = cleanLines(text);
  if (frozen) return [lines.join('\n')];
  return chunkLines(lines, linesPerSlide).map((chunk) => chunk.join('\n'));
}

function bibleVerses(item: SlideItem): string[] {
  return rawVerses(item)
    .map((verse) => cleanText(verse).trim())
    .filter((verse) => verse !== '');
}

/** What is stepped through for an item at N lines per slide. */
export function displaySlides(item: SlideItem, linesPerSlide: number): SlideValue[] {
  const stored = storedSlides(item);
  if (stored.length === 0) return [];
  if (item.type === 'media') return stored;

  const texts = storedTexts(item);
  if (item.type === 'bible' && rawVerses(item).length > 0) {
    const verses = bibleVerses(item);
    if (verses.length > 0) return verses;
    return texts.length > 0 ? texts.map((entry) => entry.text) : stored;
  }

  const frozen = item.manualSlides === true;
  const emitted = withoutTitleCard(texts, item).flatMap((entry) =>
    divideText(entry.text, frozen, linesPerSlide),
  );
  // A division that yields nothing (only blank slides, not frozen) still shows what is stored.
  return emitted.length > 0 ? emitted : stored;
}

interface LabelledText extends StoredText {
  label: SlideLabel;
  explicitStart: boolean;
}

/** The section entry of each display slide, parallel to displaySlides; empty without labels. */
export function computeDisplayGroups(item: SlideItem, linesPerSlide: number): DisplayGroupEntry[] {
  if (!Array.isArray(item.slideGroups) || item.type === 'bible' || item.type === 'media') return [];

  const stored = item.slideGroups;
  const expanded = expandGroupLabels(stored, storedSlides(item).length);
  const texts: LabelledText[] = storedTexts(item).map((entry) => ({
    ...entry,
    label: expanded[entry.index],
    explicitStart: presentLabel(stored[entry.index]) !== null,
  }));

  const frozen = item.manualSlides === true;
  return withoutTitleCard(texts, item).flatMap((entry) =>
    divideText(entry.text, frozen, linesPerSlide).map((_, chunk): DisplayGroupEntry =>
      entry.label === null
        ? null
        : { label: entry.label, color: labelColor(entry.label), isStart: entry.explicitStart && chunk === 0 },
    ),
  );
}
