// The Portuguese book table: the 66 books of the Protestant canon in canonical order, with the
// abbreviation the Brazilian API takes, the standard id the open text collection takes and the
// verse counts that size the verse picker. Pure data and look-ups.
import { VERSE_COUNTS } from './verseCounts';

export type Testament = 'VT' | 'NT';

export interface BibleBook {
  name: string;
  abbrev: { pt: string };
  testament: Testament;
  chapters: number;
  versesPerChapter: readonly number[];
  /** The standard three-letter id of the same book ("gen", "jhn"). */
  id: string;
}

// name, Portuguese abbreviation, standard id; the first 39 rows are the Old Testament.
const ROWS: ReadonlyArray<readonly [string, string, string]> = [
  ['Gênesis', 'gn', 'gen'], ['Êxodo', 'ex', 'exo'], ['Levítico', 'lv', 'lev'], ['Números', 'nm', 'num'],
  ['Deuteronômio', 'dt', 'deu'], ['Josué', 'js', 'jos'], ['Juízes', 'jz', 'jdg'], ['Rute', 'rt', 'rut'],
  ['1 Samuel', '1sm', '1sa'], ['2 Samuel', '2sm', '2sa'], ['1 Reis', '1rs', '1ki'], ['2 Reis', '2rs', '2ki'],
  ['1 Crônicas', '1cr', '1ch'], ['2 Crônicas', '2cr', '2ch'], ['Esdras', 'ed', 'ezr'], ['Neemias', 'ne', 'neh'],
  ['Ester', 'et', 'est'], ['Jó', 'job', 'job'], ['Salmos', 'sl', 'psa'], ['Provérbios', 'pv', 'pro'],
  ['Eclesiastes', 'ec', 'ecc'], ['Cânticos', 'ct', 'sng'], ['Isaías', 'is', 'isa'], ['Jeremias', 'jr', 'jer'],
  ['Lamentações', 'lm', 'lam'], ['Ezequiel', 'ez', 'ezk'], ['Daniel', 'dn', 'dan'], ['Oséias', 'os', 'hos'],
  ['Joel', 'jl', 'jol'], ['Amós', 'am', 'amo'], ['Obadias', 'ob', 'oba'], ['Jonas', 'jn', 'jon'],
  ['Miquéias', 'mq', 'mic'], ['Naum', 'na', 'nam'], ['Habacuque', 'hc', 'hab'], ['Sofonias', 'sf', 'zep'],
  ['Ageu', 'ag', 'hag'], ['Zacarias', 'zc', 'zec'], ['Malaquias', 'ml', 'mal'],
  ['Mateus', 'mt', 'mat'], ['Marcos', 'mc', 'mrk'], ['Lucas', 'lc', 'luk'], ['João', 'jo', 'jhn'],
  ['Atos', 'at', 'act'], ['Romanos', 'rm', 'rom'], ['1 Coríntios', '1co', '1co'], ['2 Coríntios', '2co', '2co'],
  ['Gálatas', 'gl', 'gal'], ['Efésios', 'ef', 'eph'], ['Filipenses', 'fp', 'php'], ['Colossenses', 'cl', 'col'],
  ['1 Tessalonicenses', '1ts', '1th'], ['2 Tessalonicenses', '2ts', '2th'], ['1 Timóteo', '1tm', '1ti'],
  ['2 Timóteo', '2tm', '2ti'], ['Tito', 'tt', 'tit'], ['Filemom', 'fm', 'phm'], ['Hebreus', 'hb', 'heb'],
  ['Tiago', 'tg', 'jas'], ['1 Pedro', '1pe', '1pe'], ['2 Pedro', '2pe', '2pe'], ['1 João', '1jo', '1jn'],
  ['2 João', '2jo', '2jn'], ['3 João', '3jo', '3jn'], ['Judas', 'jd', 'jud'], ['Apocalipse', 'ap', 'rev'],
];

const OLD_TESTAMENT_BOOKS = 39;

export const BIBLE_BOOKS: readonly BibleBook[] = ROWS.map(([name, pt, id], index) => ({
  name,
  abbrev: { pt },
  testament: index < OLD_TESTAMENT_BOOKS ? 'VT' : 'NT',
  chapters: VERSE_COUNTS[index].length,
  versesPerChapter: VERSE_COUNTS[index],
  id,
}));

/** The verse picker's size when the book or chapter is not in the table. */
export const UNKNOWN_VERSE_COUNT = 30;

/** Retired abbreviations of the Kings books, still found in stored passages. */
const RETIRED_ABBREVIATIONS: Readonly<Record<string, string>> = { '1rn': '1rs', '2rn': '2rs' };

/** The abbreviation the Brazilian API takes: lower case, trimmed, retired forms rewritten. */
export function apiBookAbbrev(abbrev: string): string {
  const text = abbrev.trim().toLowerCase();
  return RETIRED_ABBREVIATIONS[text] ?? text;
}

const STANDARD_IDS = new Map(BIBLE_BOOKS.map((book) => [book.abbrev.pt, book.id]));

/** The collection's id of a Portuguese abbreviation; anything not in the table passes unchanged. */
export function standardBookId(abbrev: string): string {
  const text = abbrev.trim().toLowerCase();
  return STANDARD_IDS.get(RETIRED_ABBREVIATIONS[text] ?? text) ?? abbrev;
}

/** The standard ids the collection knows; it rejects every other book id. */
export const STANDARD_BOOK_IDS: ReadonlySet<string> = new Set(BIBLE_BOOKS.map((book) => book.id));

function bookByAbbrevOrName(book: string): BibleBook | undefined {
  const text = book.trim().toLowerCase();
  return BIBLE_BOOKS.find((row) => row.abbrev.pt === text || row.name.toLowerCase() === text);
}

/** Verses of a chapter, from the table; 30 when the book or the chapter is unknown. */
export function versesInChapter(book: string, chapter: number): number {
  return bookByAbbrevOrName(book)?.versesPerChapter[chapter - 1] ?? UNKNOWN_VERSE_COUNT;
}
