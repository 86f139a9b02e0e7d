// Switching the selected passage to another translation, as pure operations around the one
// fetch. The chosen translation becomes the active source at once, whatever the fetch yields;
// the answer applies to the item and schedule it was asked for, and is dropped when the item
// was removed or another schedule opened meanwhile.
import { isoTime, type BibleItem, type ItemId, type ScheduleItem } from '../model/records';
import type { BibleSources } from './bibleSources';
import { standardBookId } from './books';
import { normaliseVersion, providerOf, type ActiveSource } from './translations';

/** One refetch of a passage in another translation, with what it was asked against. */
export interface SwitchAsk {
  scheduleId: string;
  itemId: ItemId;
  source: ActiveSource;
  bookAbbrev: string;
  /** The collection's id of the book. */
  bookId: string;
  chapter: number;
}

export interface SwitchPlan {
  source: ActiveSource;
  /** Null when the selected item is not a passage that can be refetched. */
  ask: SwitchAsk | null;
}

export type SwitchOutcome =
  | { kind: 'switched'; items: ScheduleItem[] }
  /** No verses in that translation: the item stays as it was and the operator is told. */
  | { kind: 'unavailable'; message: string }
  | { kind: 'dropped' };

const sameId = (a: ItemId, b: ItemId) => String(a) === String(b);

function isPassage(item: ScheduleItem | undefined): item is BibleItem {
  return item?.type === 'bible' && typeof item.bookAbbrev === 'string' && item.bookAbbrev !== '' && Number(item.chapter) > 0;
}

/** What choosing `code` in the translation menu does for the selected item. */
export function planSwitch(scheduleId: string | null, items: readonly ScheduleItem[], selectedItemId: ItemId | null, code: string): SwitchPlan {
  const source: ActiveSource = { version: normaliseVersion(code), provider: providerOf(code) };
  const item = selectedItemId === null ? undefined : items.find((candidate) => sameId(candidate.id, selectedItemId));
  if (scheduleId === null || !isPassage(item)) return { source, ask: null };
  const bookId = item.bookId !== undefined && String(item.bookId) !== '' ? String(item.bookId) : standardBookId(item.bookAbbrev);
  return { source, ask: { scheduleId, itemId: item.id, source, bookAbbrev: item.bookAbbrev, bookId, chapter: Number(item.chapter) } };
}

export function fetchSwitch(sources: BibleSources, ask: SwitchAsk): Promise<string[]> {
  return ask.source.provider === 'acervo'
    ? sources.fromCollection(ask.source.version, ask.bookId, ask.chapter)
    : sources.fromApi(ask.source.version, ask.bookAbbrev, ask.chapter);
}

export function unavailableMessage(code: string): string {
  return `Versão ${code.trim().toUpperCase()} não disponível para a passagem ativa.`;
}

export function applySwitch(
  scheduleId: string | null,
  items: readonly ScheduleItem[],
  ask: SwitchAsk,
  verses: readonly string[],
  now: number,
): SwitchOutcome {
  const index = items.findIndex((item) => sameId(item.id, ask.itemId));
  if (scheduleId !== ask.scheduleId || index < 0 || items[index].type !== 'bible') return { kind: 'dropped' };
  if (verses.length === 0) return { kind: 'unavailable', message: unavailableMessage(ask.source.version) };
  const switched: BibleItem = {
    ...(items[index] as BibleItem),
    rawVerses: [...verses],
    slides: [...verses],
    version: ask.source.version,
    provider: ask.source.provider,
    updatedAt: isoTime(now),
  };
  return { kind: 'switched', items: items.map((item, position) => (position === index ? switched : item)) };
}
