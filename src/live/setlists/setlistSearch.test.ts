import { describe, expect, it } from 'vitest';
import type { Setlist } from '../../model/records';
import { findSetlists, setlistDatesLine, setlistRowDetail, shownSetlist } from './setlistSearch';

const setlist = (id: string, name: string, songs: [string, string][], createdAt: string, updatedAt = ''): Setlist => ({
  id,
  name,
  songs: songs.map(([title, artist], index) => ({ id: index + 1, title, artist })),
  createdAt,
  updatedAt,
});

// updatedAt missing on "jovens": its creation time ranks it.
const domingo = setlist('d', 'Louvores de Domingo', [['Oceanos', 'Hillsong'], ['Santo', 'Coral']], '2026-03-01T15:00:00.000Z', '2026-03-10T15:00:00.000Z');
const jovens = setlist('j', 'Acampamento', [['Ousado Amor', 'Isaías Saad']], '2026-03-12T15:00:00.000Z');
const ceia = setlist('c', 'Santa Ceia', [], '2026-02-01T15:00:00.000Z', '2026-03-05T15:00:00.000Z');
const all = [ceia, domingo, jovens];

describe('finding setlists', () => {
  it.each([
    ['no text: all, the one changed last first', '  ', ['j', 'd', 'c']],
    ['by name, any letter case', 'SANTA', ['c']],
    ['by song title', 'oceanos', ['d']],
    ['by title and artist joined by a space', 'amor isaías', ['j']],
    ['the join does not run across two songs', 'hillsong santo', []],
    ['by artist, and by a name at once', 'santo', ['d']],
  ])('%s', (_case, search, ids) => {
    expect(findSetlists(all, search).map((found) => found.id)).toEqual(ids);
  });

  it('shows the chosen setlist while it is listed, else the first match, else none', () => {
    expect(shownSetlist([jovens, domingo], 'd')).toBe(domingo);
    expect(shownSetlist([jovens], 'd')).toBe(jovens);
    expect(shownSetlist([], 'd')).toBeNull();
  });

  it('writes the counts and the local days of the stored instants', () => {
    expect(setlistRowDetail(jovens)).toBe('1 música · 12 de mar. de 2026');
    expect(setlistDatesLine(domingo)).toBe('2 músicas · criada em 01 de mar. de 2026 · atualizada em 10 de mar. de 2026');
    // 01:30 UTC on the 13th is still the 12th in São Paulo: the same day, no update shown.
    expect(setlistDatesLine({ ...jovens, updatedAt: '2026-03-13T01:30:00.000Z' })).toBe('1 música · criada em 12 de mar. de 2026');
  });
});
