// Reading what the operator types in the Bible search ("João 3:16", "sl 23", "1 co 13") and
// filtering the book grid by it. Pure functions over the book table.
import { BIBLE_BOOKS, type BibleBook } from './books';

export interface TypedReference {
  /** The optional digit and the letters, spaces removed, lower case ("1jo"). */
  bookText: string;
  book: BibleBook | null;
  /** Absent without a book, when 0, or when above the book's chapter count. */
  chapter: number | null;
  /** Absent when not typed or 0; not checked against the chapter. */
  verse: number | null;
}

// An optional book number, the letters of a book name (the accented vowels and "ç" the names
// use), an optional chapter and an optional ":verse", anchored to the whole text.
const REFERENCE = /^([123])?\s*([a-zçáéíóúâêôãõ]+)\s*(\d+)?(?::(\d+))?$/;

/** Lower case without the marks of accented letters ("ç" included): "Gênesis" → "genesis". */
export function foldAccents(text: string): string {
  return text.normalize('NFD').replace(/\p{M}/gu, '').toLowerCase();
}

const compact = (text: string) => text.toLowerCase().replace(/\s+/g, '');

interface BookKeys {
  book: BibleBook;
  abbrev: string;
  name: string;
  foldedName: string;
}

const KEYS: readonly BookKeys[] = BIBLE_BOOKS.map((book) => ({
  book,
  abbrev: book.abbrev.pt,
  name: compact(book.name),
  foldedName: foldAccents(compact(book.name)),
}));

const BY_ABBREV_LENGTH = [...KEYS].sort((a, b) => b.abbrev.length - a.abbrev.length);

/**
 * The book a typed book text names. The rules run from the strictest to the loosest and the
 * first that matches any book wins, so a full name or abbreviation is never taken by a book
 * that merely contains it ("jo" is João, not Josué; "1joão" is 1 João, not João).
 */
export function findBook(bookText: string): BibleBook | null {
  const text = compact(bookText);
  if (text === '') return null;
  const folded = foldAccents(text);
  const rules: Array<[readonly BookKeys[], (keys: BookKeys) => boolean]> = [
    [KEYS, (keys) => keys.abbrev === text],
    [KEYS, (keys) => keys.name === text],
    [KEYS, (keys) => keys.foldedName === folded],
    [KEYS, (keys) => keys.foldedName.startsWith(folded)],
    [KEYS, (keys) => keys.foldedName.includes(folded)],
    [BY_ABBREV_LENGTH, (keys) => text.includes(keys.abbrev)],
  ];
  for (const [rows, matches] of rules) {
    const found = rows.find(matches);
    if (found) return found.book;
  }
  return null;
}

const positive = (digits: string | undefined): number | null => {
  const value = digits === undefined ? 0 : Number(digits);
  return value > 0 ? value : null;
};

/** The reference a typed text reads as, or null when it is blank or not of that form. */
export function readReference(typed: string): TypedReference | null {
  const match = REFERENCE.exec(typed.trim().toLowerCase());
  if (!match) return null;
  const bookText = `${match[1] ?? ''}${match[2]}`;
  const book = findBook(bookText);
  const typedChapter = positive(match[3]);
  const chapter = book && typedChapter !== null && typedChapter <= book.chapters ? typedChapter : null;
  return { bookText, book, chapter, verse: positive(match[4]) };
}

export interface BookGroups {
  VT: BibleBook[];
  NT: BibleBook[];
}

// The grid ignores the marks on vowels but keeps "ç": "co" must not list Lamentações.
const VOWEL_MARKS = /[\u0300-\u0303\u0308]/g;
const foldVowels = (text: string) => text.toLowerCase().normalize('NFD').replace(VOWEL_MARKS, '').normalize('NFC');

/**
 * The books of the grid for a typed text, in canonical order by testament: those whose name or
 * abbreviation contains the reference's book text when the text reads as a reference ("João
 * 30" still lists João), else the typed text. The book a reference reads always shows.
 */
export function filterBooks(typed: string): BookGroups {
  const reference = readReference(typed);
  const needle = foldVowels(reference ? reference.bookText : typed.trim());
  const groups: BookGroups = { VT: [], NT: [] };
  for (const book of BIBLE_BOOKS) {
    const name = foldVowels(book.name);
    const shown =
      name.includes(needle) || name.replace(/\s+/g, '').includes(needle) || book.abbrev.pt.includes(needle) || reference?.book === book;
    if (shown) groups[book.testament].push(book);
  }
  return groups;
}
