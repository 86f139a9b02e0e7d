// Verse strings, the one form every fetched verse takes: its number, ". " and its text
// ("16. Porque Deus amou o mundo…"). Bible items store them, the passage reference reads their
// numbers and template readings filter by them. Fetched text stays plain text all the way to
// the screen: nothing here or downstream reads it as markup.
import { isRecord } from '../lib/isRecord';

export function verseString(number: number, text: string): string {
  return `${number}. ${text}`;
}

/**
 * The verse strings of a Brazilian API answer, its texts as they come. A verse without a
 * numeric `number` and a string `text` is skipped: it would read "undefined. undefined".
 */
export function apiVerseStrings(body: unknown): string[] {
  if (!isRecord(body) || !Array.isArray(body.verses)) return [];
  return body.verses.flatMap((verse: unknown) =>
    isRecord(verse) && typeof verse.number === 'number' && Number.isFinite(verse.number) && typeof verse.text === 'string'
      ? [verseString(verse.number, verse.text)]
      : [],
  );
}

/** One collection verse: its text pieces joined, white space collapsed; null when no text is left. */
export function collectionVerseString(verse: number, content: readonly unknown[]): string | null {
  const text = content
    .filter((piece): piece is string => typeof piece === 'string')
    .join(' ')
    .replace(/\s+/g, ' ')
    .trim();
  return text === '' ? null : verseString(verse, text);
}
