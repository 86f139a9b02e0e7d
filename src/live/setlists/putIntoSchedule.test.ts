import { describe, expect, it } from 'vitest';
import { normaliseTheme } from '../../model/theme';
import type { Schedule, Setlist, Song } from '../../model/records';
import { putChoiceLine, putExplanation, withSetlistPut } from './putIntoSchedule';

// Saturday 14/03/2026 23:30 in São Paulo (already Sunday in UTC).
const NOW = Date.UTC(2026, 2, 15, 2, 30);
const STAMP = '2026-03-15T02:30:00.000Z';

const schedule = (songs: Schedule['songs'], date = '2026-03-15'): Schedule => ({
  id: 's', name: 'Culto de Domingo', date, songs, theme: normaliseTheme(), createdAt: STAMP, updatedAt: STAMP,
});
const library: Song[] = [
  { id: 500, title: 'Oceanos', artist: 'Hillsong', slides: ['letra'], apiProvider: 'lrclib', apiId: '900' },
  { id: 600, title: 'Santo', artist: 'Coral', slides: ['santo'] },
];
const setlist: Setlist = {
  id: 'l', name: 'Domingo', createdAt: STAMP, updatedAt: STAMP,
  songs: [
    { id: 900, title: 'Oceanos', artist: 'Hillsong', apiId: '900', apiProvider: 'lrclib' },
    { id: 600, title: 'Santo', artist: 'Coral', isEdited: true },
    { id: 77, title: 'Nova', artist: 'Z', apiProvider: 'lrclib' },
    { id: 88, title: 'Digitada', artist: 'W', isEdited: true },
  ],
};

describe('putting a setlist into a schedule', () => {
  it('appends the library copies or songs without lyrics, with ids counting up from a fresh one', () => {
    const target = schedule([{ id: 9_999_999_999_999, title: 'Boas-vindas', artist: '', slides: ['Olá'] }]);
    const result = withSetlistPut(target, setlist, library, NOW, () => 0);
    expect(result.songs[0]).toBe(target.songs[0]);
    const [byApiId, byId, fromService, typed] = result.songs.slice(1);
    const first = 10_000_000_000_000;
    expect(byApiId).toEqual({ ...library[0], id: first });
    expect(byId).toEqual({ ...library[1], id: first + 1 });
    // A service entry without apiId is looked up by its id; a song typed by hand borrows no track.
    expect(fromService).toEqual({ id: first + 2, type: 'lyrics', title: 'Nova', artist: 'Z', apiId: '77', apiProvider: 'lrclib', slides: [], updatedAt: STAMP });
    expect(typed).toEqual({ id: first + 3, type: 'lyrics', title: 'Digitada', artist: 'W', apiProvider: 'lrclib', slides: [], updatedAt: STAMP });
    expect(result.updatedAt).toBe('2026-03-15T02:30:00.001Z');
  });

  it.each([
    ['today', '2026-03-14', 'Hoje · 0 itens'],
    ['tomorrow', '2026-03-15', 'dom., 15 de mar. · 0 itens'],
    ['a past day', '2026-03-07', 'sáb., 07 de mar. · realizado · 0 itens'],
    ['no real day, as stored', '2026-02-30', '2026-02-30 · 0 itens'],
  ])('describes a schedule of %s', (_case, date, line) => {
    expect(putChoiceLine(schedule([], date), NOW)).toBe(line);
  });

  it('counts the songs that go in', () => {
    expect([putExplanation(1), putExplanation(2)]).toEqual(['1 música entra no fim da programação escolhida.', '2 músicas entram no fim da programação escolhida.']);
  });
});
