// "Duplicar" in a song's menu: a copy that is a song of its own, in the library and at the end of
// the schedule, so editing one never changes the other.
import { newItemId, type Random } from '../../data/ids';
import { isoTime, type ItemId, type LyricsItem, type ScheduleItem, type Song } from '../../model/records';
import { isSongItem, sameItemId } from './liveWorld';

/** The copy of the schedule's song `id` (a new library id, " (Cópia)", stamped now); null for no song. */
export function duplicateSong(items: readonly ScheduleItem[], songs: readonly Song[], id: ItemId, now: number, random?: Random): Song | null {
  const original = items.find((item) => sameItemId(item.id, id));
  if (!original || !isSongItem(original)) return null;
  return {
    ...(original as LyricsItem),
    id: newItemId([...items, ...songs], now, random),
    title: `${original.title} (Cópia)`,
    updatedAt: isoTime(now),
  };
}
