import { describe, expect, it } from 'vitest';
import { apiChapterAddress } from './bibleSources';
import { BIBLE_BOOKS, standardBookId, versesInChapter } from './books';
import { normaliseVersion, providerOf, versionBadge } from './translations';

describe('book table', () => {
  it('holds the 66 books with one verse count per chapter, 1,189 chapters and 31,102 verses', () => {
    expect(BIBLE_BOOKS).toHaveLength(66);
    expect(BIBLE_BOOKS.filter((book) => book.testament === 'VT')).toHaveLength(39);
    for (const book of BIBLE_BOOKS) expect(book.versesPerChapter).toHaveLength(book.chapters);
    expect(BIBLE_BOOKS.reduce((sum, book) => sum + book.chapters, 0)).toBe(1189);
    expect(BIBLE_BOOKS.flatMap((book) => book.versesPerChapter).reduce((sum, count) => sum + count, 0)).toBe(31102);
  });

  it.each([
    ['gn', 1, 31],
    ['Salmos', 117, 2],
    ['sl', 119, 176],
    ['ob', 1, 21],
    ['Judas', 1, 25],
    ['jo', 3, 36],
    ['jo', 22, 30],
    ['jo', 0, 30],
    ['xx', 1, 30],
  ])('verses in %s %i: %i', (book, chapter, count) => {
    expect(versesInChapter(book, chapter)).toBe(count);
  });

  it.each([
    ['gn', 'gen'],
    ['ez', 'ezk'],
    ['JO', 'jhn'],
    ['1rn', '1ki'],
    ['2rn', '2ki'],
    ['ap', 'rev'],
    ['unknown', 'unknown'],
  ])('standard id of %s: %s', (abbrev, id) => {
    expect(standardBookId(abbrev)).toBe(id);
  });

  it('sends each abbreviation to the standard id of the same book, in canonical order', () => {
    const ids = 'gen exo lev num deu jos jdg rut 1sa 2sa 1ki 2ki 1ch 2ch ezr neh est job psa pro ecc sng isa jer lam ezk dan hos jol amo oba jon mic nam hab zep hag zec mal mat mrk luk jhn act rom 1co 2co gal eph php col 1th 2th 1ti 2ti tit phm heb jas 1pe 2pe 1jn 2jn 3jn jud rev';
    expect(BIBLE_BOOKS.map((book) => standardBookId(book.abbrev.pt)).join(' ')).toBe(ids);
  });
});

describe('translations', () => {
  it.each([
    ['NVI', 'nvi'],
    ['  acf ', 'acf'],
    ['RA', 'aa'],
    ['', 'nvi'],
    [undefined, 'nvi'],
    ['por_BLJ', 'por_blj'],
  ])('normalises %j to %s', (code, version) => {
    expect(normaliseVersion(code)).toBe(version);
  });

  it.each([
    ['por_blj', 'acervo'],
    ['POR_TFT', 'acervo'],
    ['por_bpm', 'acervo'],
    ['por_blt', 'acervo'],
    ['nvi', 'escrituras'],
    ['ra', 'escrituras'],
    ['por_xyz', 'escrituras'],
  ])('provider of %s: %s', (code, provider) => {
    expect(providerOf(code)).toBe(provider);
  });

  it('shows the version in capitals without the collection prefix, NVI when absent', () => {
    expect([versionBadge('por_blj'), versionBadge('as21'), versionBadge(undefined), versionBadge('ra')]).toEqual(['BLJ', 'AS21', 'NVI', 'AA']);
  });

  it.each([
    ['https://www.abibliadigital.com.br/api', 'RA', '1rn', 3, 'https://www.abibliadigital.com.br/api/verses/aa/1rs/3'],
    ['http://127.0.0.1:5000/api/', '', ' JO ', 16, 'http://127.0.0.1:5000/api/verses/nvi/jo/16'],
    ['http://h/api', 'nvi/../x', 'jo', 1, 'http://h/api/verses/nvi%2F..%2Fx/jo/1'],
  ])('API address from %s, %j, %j, %i', (base, version, book, chapter, address) => {
    expect(apiChapterAddress(base, version, book, chapter)).toBe(address);
  });
});
