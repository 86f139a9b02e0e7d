// The live control's view of the world: the open schedule's items and the operator's selection
// (both kept by the library's working set), the library songs and working theme that ids and
// display slides fall back on, and the live state of its own (slides, what is on the air, tab).
// Operations are pure functions over it so the buttons, the keys and the phone remote share
// them and the tables test them without a store.
import type { ItemId, ScheduleItem, Song } from '../../model/records';
import type { Theme } from '../../model/theme';
import { displaySlides } from '../displaySlides';
import { effectiveLinesPerSlide } from '../linesPerSlide';

export type LiveTab = 'louvor' | 'biblia' | 'midia';

export interface LiveState {
  selectedSlide: number;
  projectedItemId: ItemId | null;
  projectedSlide: number;
  activeTab: LiveTab;
  /** In "midia", whether the centre shows the media folder browser instead of a media item. */
  browsingMedia: boolean;
}

export const initialLive = (): LiveState => ({
  selectedSlide: 0,
  projectedItemId: null,
  projectedSlide: 0,
  activeTab: 'louvor',
  browsingMedia: true,
});

export interface LiveWorld {
  items: ScheduleItem[];
  /** Read only: where an id not in the schedule is looked up. */
  songs: readonly Song[];
  /** Read only: the working theme (lines per slide, effective themes). */
  theme: Theme;
  selectedItemId: ItemId | null;
  live: LiveState;
}

export type LiveItem = ScheduleItem | Song;

/** Ids arrive as numbers or text (phone, backend rows); any other value is no id. */
export function sameItemId(a: unknown, b: unknown): boolean {
  const usable = (id: unknown) => typeof id === 'number' || (typeof id === 'string' && id !== '');
  return usable(a) && usable(b) && String(a) === String(b);
}

export function scheduleItem(world: Pick<LiveWorld, 'items'>, id: unknown): ScheduleItem | null {
  return world.items.find((item) => sameItemId(item.id, id)) ?? null;
}

/** The schedule first, then the library; an id found in neither is no item. */
export function lookupItem(world: Pick<LiveWorld, 'items' | 'songs'>, id: unknown): LiveItem | null {
  return scheduleItem(world, id) ?? world.songs.find((song) => sameItemId(song.id, id)) ?? null;
}

export const isBibleItem = (item: LiveItem | null): boolean => item?.type === 'bible';
export const isMediaItem = (item: LiveItem | null): boolean => item?.type === 'media';
export const isSongItem = (item: LiveItem | null): boolean => item !== null && !isBibleItem(item) && !isMediaItem(item);

/** How many slides the views and outputs step through for an item (0 for no item). */
export function slideCount(item: LiveItem | null, theme: Theme): number {
  if (!item) return 0;
  if (item.type === 'media') return Array.isArray(item.slides) ? item.slides.length : 0;
  return displaySlides(item, effectiveLinesPerSlide(item, theme)).length;
}
