// "Projetar setlist": a setlist's songs appended to a schedule, and the texts of the dialog's
// choices. Pure; time and randomness are inputs.
import { newItemId, type Random } from '../../data/ids';
import { commitWorkingItems } from '../../data/stamping';
import { isoTime, type LyricsItem, type Schedule, type Setlist, type Song } from '../../model/records';
import { dayDistance, scheduleMoment } from '../schedules/scheduleDates';
import { findLibrarySong, setlistEntryStub } from '../songs/songRecords';

/**
 * The schedule with one item per setlist song at its end: the library's copy when the library
 * holds the song, else a song without lyrics (the opening fetches them). Ids start at a fresh id
 * for the schedule's items and count up, so none is taken.
 */
export function withSetlistPut(schedule: Schedule, setlist: Setlist, library: readonly Song[], now: number, random: Random = Math.random): Schedule {
  const first = newItemId(schedule.songs, now, random);
  const items = setlist.songs.map((entry, index): LyricsItem => {
    const id = first + index;
    const song = findLibrarySong(library, { id: entry.id, apiId: entry.apiId || String(entry.id) });
    return song ? { ...song, id } : { ...setlistEntryStub(entry), slides: [], id, type: 'lyrics', updatedAt: isoTime(now) };
  });
  return commitWorkingItems(schedule, [...schedule.songs, ...items], now);
}

/** "2 músicas entram no fim da programação escolhida." */
export const putExplanation = (count: number) => `${count} ${count === 1 ? 'música entra' : 'músicas entram'} no fim da programação escolhida.`;

/** A schedule's line: "Hoje", or "dom., 15 de mar." (with " · realizado" once held), then its item count. */
export function putChoiceLine(schedule: Schedule, now: number): string {
  const distance = dayDistance(schedule.date, now);
  const count = `${schedule.songs.length} itens`;
  if (distance === 0) return `Hoje · ${count}`;
  const day = distance === null ? schedule.date : new Date(scheduleMoment(schedule.date)).toLocaleDateString('pt-BR', { weekday: 'short', day: '2-digit', month: 'short' });
  return `${day}${distance !== null && distance < 0 ? ' · realizado' : ''} · ${count}`;
}
