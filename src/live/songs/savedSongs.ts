// The "Salvas" tab's list: the library's lyrics songs sorted by title, filtered by a text found in
// the title or the artist, ignoring case. The library holds thousands of songs and the filter
// runs at every key, so the sort and the lower-casing happen once per library, not per key.
import type { Song } from '../../model/records';

export interface IndexedSong {
  song: Song;
  /** Title and artist in lower case, apart so a filter never matches across the two. */
  key: string;
}

const isLyrics = (song: Song) => song.type === undefined || song.type === 'lyrics';
const byTitle = new Intl.Collator('pt-BR', { sensitivity: 'base', numeric: true });

export function indexSavedSongs(songs: readonly Song[]): IndexedSong[] {
  return songs
    .filter(isLyrics)
    .sort((a, b) => byTitle.compare(a.title ?? '', b.title ?? ''))
    .map((song) => ({ song, key: `${String(song.title ?? '').toLowerCase()}\n${String(song.artist ?? '').toLowerCase()}` }));
}

export function filterSavedSongs(index: readonly IndexedSong[], filter: string): Song[] {
  const wanted = filter.toLowerCase();
  if (wanted === '') return index.map((entry) => entry.song);
  if (wanted.includes('\n')) return [];
  return index.filter((entry) => entry.key.includes(wanted)).map((entry) => entry.song);
}

/** "Excluir da Biblioteca"'s question. */
export const deleteFromLibraryQuestion = (title: string) => `Deseja realmente excluir "${title}" da sua biblioteca?`;
