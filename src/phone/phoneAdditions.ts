// What the phone's "Bíblia" and "Louvor" send: a passage fetched from the program's Bible
// modules (the translation the program starts with), or a song of the lyrics service whose
// lyrics the program fetches itself.
import { fetchPassage } from '../bible/addPassage';
import type { BibleSources } from '../bible/bibleSources';
import { readReference } from '../bible/reference';
import { INITIAL_SOURCE } from '../bible/translations';
import type { LyricsRecord } from '../data/lyrics/lyricsRecord';
import type { PhoneCommand } from './phoneChannel';

/** The "add-bible" for a typed reference ("João 3:16"); null when it names no chapter. */
export async function passageCommand(sources: BibleSources, typed: string): Promise<PhoneCommand | null> {
  const reference = readReference(typed);
  if (!reference?.book || reference.chapter === null) return null;
  const { book, chapter } = reference;
  const rawVerses = await fetchPassage(sources, INITIAL_SOURCE, book, chapter);
  return {
    type: 'add-bible',
    item: { title: `${book.name} ${chapter}`, rawVerses, bookName: book.name, bookAbbrev: book.abbrev.pt, chapter, version: INITIAL_SOURCE.version },
    slideIndex: Math.max((reference.verse ?? 1) - 1, 0),
  };
}

export function songCommand(record: LyricsRecord): PhoneCommand | null {
  if (typeof record.id !== 'number' || !record.trackName) return null;
  return { type: 'add-song', item: { title: record.trackName, artist: record.artistName ?? '', apiId: String(record.id), apiProvider: 'lrclib' } };
}
