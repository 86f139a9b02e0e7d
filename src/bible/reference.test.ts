import { describe, expect, it } from 'vitest';
import { filterBooks, readReference } from './reference';

const read = (typed: string) => {
  const reference = readReference(typed);
  return reference && [reference.book?.name ?? null, reference.chapter, reference.verse];
};

describe('typed references', () => {
  it.each([
    // names with and without accents, any case
    ['João 3:16', ['João', 3, 16]],
    ['joao 3:16', ['João', 3, 16]],
    ['JOÃO 3', ['João', 3, null]],
    ['Gênesis 1', ['Gênesis', 1, null]],
    ['genesis 1', ['Gênesis', 1, null]],
    ['gên 50', ['Gênesis', 50, null]],
    ['Êxodo 20', ['Êxodo', 20, null]],
    ['lamentacoes 3:22', ['Lamentações', 3, 22]],
    ['Jó 1', ['Jó', 1, null]],
    ['cântico 2', ['Cânticos', 2, null]],
    ['  salmo 23  ', ['Salmos', 23, null]],
    // numbered books, with and without the space, by name or abbreviation
    ['1 Crônicas 2', ['1 Crônicas', 2, null]],
    ['1 joão 4:8', ['1 João', 4, 8]],
    ['1 Co 13', ['1 Coríntios', 13, null]],
    ['1Co 13:4', ['1 Coríntios', 13, 4]],
    ['2co', ['2 Coríntios', null, null]],
    ['3jo 1', ['3 João', 1, null]],
    // abbreviations read as their own book, never as one whose name contains them
    ['Sl 23', ['Salmos', 23, null]],
    ['jo 1', ['João', 1, null]],
    ['js 1', ['Josué', 1, null]],
    ['job 38', ['Jó', 38, null]],
    ['ez 37', ['Ezequiel', 37, null]],
    ['ap 22:21', ['Apocalipse', 22, 21]],
    // a book without a chapter, a chapter above the count, 0, a verse not checked
    ['Romanos', ['Romanos', null, null]],
    ['João 30', ['João', null, null]],
    ['Obadias 2', ['Obadias', null, null]],
    ['João 0', ['João', null, null]],
    ['João 3:0', ['João', 3, null]],
    ['João 3:99', ['João', 3, 99]],
    ['joão:16', ['João', null, 16]],
    ['xyz 3', [null, null, null]],
  ])('%s', (typed, expected) => {
    expect(read(typed)).toEqual(expected);
  });

  it.each(['', '   ', 'João 3:16-18', 'João 3,16', 'João 3.16', 'João 3 : 16', '4 Reis 1', 'Sl 23a', '<b>João</b> 3', '23'])(
    'reads %j as nothing',
    (typed) => {
      expect(readReference(typed)).toBeNull();
    },
  );
});

describe('book grid filter', () => {
  const names = (typed: string) => {
    const groups = filterBooks(typed);
    return { VT: groups.VT.map((book) => book.name), NT: groups.NT.map((book) => book.name) };
  };

  it('lists the books whose name or abbreviation holds the text, under their testament, in canonical order', () => {
    expect(names('co')).toEqual({ VT: ['Levítico', 'Cânticos'], NT: ['Marcos', '1 Coríntios', '2 Coríntios', 'Colossenses'] });
    expect(names('CO')).toEqual(names('co'));
  });

  it('filters by the book of a typed reference, accents ignored', () => {
    expect(names('João 30')).toEqual({ VT: [], NT: ['João', '1 João', '2 João', '3 João'] });
    expect(names('joao 3:16')).toEqual(names('João'));
    expect(names('1 co 13')).toEqual({ VT: [], NT: ['1 Coríntios'] });
    expect(names('lamentacoes 3').VT).toEqual(['Lamentações']);
  });

  it('lists every book for an empty text and none for a text no book holds', () => {
    const all = filterBooks('');
    expect([all.VT.length, all.NT.length]).toEqual([39, 27]);
    expect(names('João 3:16-18')).toEqual({ VT: [], NT: [] });
    expect(names('zzz')).toEqual({ VT: [], NT: [] });
  });
});
