// The "Manual" tab's rules: the two checks and the new song built from typed lyrics. The song
// has no id: the add-song flow gives it one when it enters the library.
import type { Song } from '../../model/records';
import { splitLyricsIntoSlides } from '../lyricsToSlides';

export const TITLE_REQUIRED = 'O título é obrigatório.';
export const LYRICS_REQUIRED = 'A letra é obrigatória.';
export const UNKNOWN_ARTIST = 'Artista Desconhecido';

export interface ManualForm {
  title: string;
  artist: string;
  lyrics: string;
  /** The form's "Linhas:", the song's own lines per slide. */
  lines: number;
}

export type ManualSong = Omit<Song, 'id'>;

export type ManualResult = { song: ManualSong; error?: undefined } | { error: string; song?: undefined };

/** What the "Linhas:" box holds after an entry: a whole number of at least one line. */
export function lineEntry(raw: string): number {
  const value = Math.floor(Number(raw));
  return raw.trim() === '' || !Number.isFinite(value) || value < 1 ? 1 : value;
}

/**
 * The song the form hands back, or the error to show. The stored slides are cut at the global
 * lines per slide and open with the title card; the form's lines only decide the display, which
 * can split them further but never merge them (the song is not frozen).
 */
export function buildManualSong(form: ManualForm, globalLinesPerSlide: number, now: number): ManualResult {
  const title = form.title.trim();
  if (title === '') return { error: TITLE_REQUIRED };
  if (form.lyrics.trim() === '') return { error: LYRICS_REQUIRED };
  const artist = form.artist.trim() || UNKNOWN_ARTIST;
  return {
    song: {
      title,
      artist,
      slides: [`${title}\n${artist}`, ...splitLyricsIntoSlides(form.lyrics, globalLinesPerSlide)],
      fetchedAt: now,
      theme: { linesPerSlide: form.lines },
    },
  };
}
