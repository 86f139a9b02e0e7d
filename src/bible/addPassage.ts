// Adding a passage chosen in the Bible search to the open schedule's working items, as pure
// operations around the one fetch. The answer of a fetch applies only to the search and the
// schedule it was asked for: closing the dialog or opening another schedule meanwhile drops it.
import { newItemId, type Random } from '../data/ids';
import { isoTime, type BibleItem, type ItemId, type ScheduleItem } from '../model/records';
import type { BibleSources } from './bibleSources';
import type { BibleBook } from './books';
import { normaliseVersion, type ActiveSource } from './translations';

export const BIBLE_ARTIST = 'Bíblia Sagrada';

export interface PassageChoice {
  book: BibleBook;
  chapter: number;
  /** The verse whose slide is selected (1-based). */
  verse: number;
}

/** One request for a passage, with what it was asked against. */
export interface PassageAsk extends PassageChoice {
  scheduleId: string;
  /** The opening of the search dialog it came from. */
  searchId: number;
  source: ActiveSource;
}

/** The part of the working state that adding a passage reads. */
export interface BibleWorking {
  /** The open schedule; null when none is open. */
  scheduleId: string | null;
  /** The open search dialog's opening; null when it is closed. */
  searchId: number | null;
  items: readonly ScheduleItem[];
}

export interface ItemSelection {
  itemId: ItemId;
  slideIndex: number;
}

export type PassageOutcome =
  | { kind: 'added'; items: ScheduleItem[]; item: BibleItem; selection: ItemSelection; source: ActiveSource }
  /** The chapter yielded no verses: nothing is added and the dialog stays where it was. */
  | { kind: 'empty' }
  /** The dialog closed or another schedule opened while the chapter was fetched. */
  | { kind: 'stale' };

/** The chapter of a choice from the active source's service. */
export function fetchPassage(sources: BibleSources, source: ActiveSource, book: BibleBook, chapter: number): Promise<string[]> {
  return source.provider === 'acervo'
    ? sources.fromCollection(source.version, book.id, chapter)
    : sources.fromApi(source.version, book.abbrev.pt, chapter);
}

/** The source a passage fetched from `asked` is recorded with (and new passages then use). */
export function passageSource(asked: ActiveSource): ActiveSource {
  const provider = asked.provider || 'escrituras';
  if (asked.version.trim() === '') return { provider, version: provider === 'acervo' ? 'por_blj' : 'nvi' };
  return { provider, version: normaliseVersion(asked.version) };
}

export function addPassage(working: BibleWorking, ask: PassageAsk, verses: readonly string[], now: number, random?: Random): PassageOutcome {
  if (working.searchId !== ask.searchId || working.scheduleId !== ask.scheduleId) return { kind: 'stale' };
  if (verses.length === 0) return { kind: 'empty' };
  const source = passageSource(ask.source);
  const item: BibleItem = {
    id: newItemId(working.items, now, random),
    type: 'bible',
    title: `${ask.book.name} ${ask.chapter}`,
    artist: BIBLE_ARTIST,
    rawVerses: [...verses],
    slides: [...verses],
    bookName: ask.book.name,
    bookAbbrev: ask.book.abbrev.pt,
    chapter: ask.chapter,
    version: source.version,
    provider: source.provider,
    ...(source.provider === 'acervo' ? { bookId: ask.book.id } : {}),
    updatedAt: isoTime(now),
  };
  return {
    kind: 'added',
    items: [...working.items, item],
    item,
    selection: { itemId: item.id, slideIndex: ask.verse - 1 },
    source,
  };
}
