// The live control's operations: what the operator looks at (selection) apart from what the
// congregation sees (projection). Each returns the world unchanged (the same object) when it
// does nothing, so a caller can tell "nothing at all" from a change.
import { newItemId, type Random } from '../../data/ids';
import type { ItemId, MediaItem, ScheduleItem } from '../../model/records';
import type { MediaSlide } from '../../model/slideValue';
import {
  isBibleItem, isMediaItem, isSongItem, lookupItem, sameItemId, scheduleItem, slideCount,
  type LiveItem, type LiveTab, type LiveWorld,
} from './liveWorld';

const withLive = (world: LiveWorld, live: Partial<LiveWorld['live']>): LiveWorld => ({ ...world, live: { ...world.live, ...live } });

/** Looking at another item never changes the air; a passage just added opens at its chosen verse. */
export const selectItem = (world: LiveWorld, id: ItemId | null, slide = 0): LiveWorld => ({
  ...withLive(world, { selectedSlide: slide, browsingMedia: false }),
  selectedItemId: id,
});

/** A slide chosen in the centre panel goes on the air at once. */
export const selectSlide = (world: LiveWorld, index: number): LiveWorld =>
  withLive(world, { selectedSlide: index, projectedItemId: world.selectedItemId, projectedSlide: index });

/** The centre panel's arrows never leave the item; at either end they do nothing. */
export function moveWithinItem(world: LiveWorld, direction: 1 | -1): LiveWorld {
  const last = slideCount(lookupItem(world, world.selectedItemId), world.theme) - 1;
  const target = world.live.selectedSlide + direction;
  if (target < 0 || target > last) return world;
  return selectSlide(world, target);
}

export const syncProjection = (world: LiveWorld): LiveWorld =>
  withLive(world, { projectedItemId: world.selectedItemId, projectedSlide: world.live.selectedSlide });

/** Selects and projects together, unclamped; only items of the schedule can be gone to. */
export function goToSlide(world: LiveWorld, id: ItemId, index: number): LiveWorld {
  const item = scheduleItem(world, id);
  if (!item) return world;
  return { ...withLive(world, { selectedSlide: index, projectedItemId: item.id, projectedSlide: index }), selectedItemId: item.id };
}

/** The phone's step: through the projected item, then on to the neighbouring items. */
export function step(world: LiveWorld, direction: 1 | -1): LiveWorld {
  const position = world.items.findIndex((item) => sameItemId(item.id, world.live.projectedItemId));
  if (position < 0) return world.items.length > 0 ? goToSlide(world, world.items[0].id, 0) : world;
  const target = world.live.projectedSlide + direction;
  if (target >= 0 && target < slideCount(world.items[position], world.theme)) return goToSlide(world, world.items[position].id, target);
  const neighbour = world.items[position + direction];
  if (!neighbour) return world;
  const index = direction === 1 ? 0 : Math.max(slideCount(neighbour, world.theme) - 1, 0);
  return goToSlide(world, neighbour.id, index);
}

export type MediaFile = Pick<MediaSlide, 'type' | 'url' | 'name' | 'fullPath' | 'ext'>;

function holdsFile(item: ScheduleItem, file: MediaFile): boolean {
  if (item.type !== 'media' || !Array.isArray(item.slides)) return false;
  return item.slides.some(
    (slide) => (Boolean(file.url) && slide?.url === file.url) || (Boolean(file.fullPath) && slide?.fullPath === file.fullPath),
  );
}

/** "Projetar agora": the schedule's item that already shows the file, else a new one. */
export function projectMediaFile(world: LiveWorld, file: MediaFile, now: number, random?: Random): LiveWorld {
  const existing = world.items.find((item) => holdsFile(item, file));
  let items = world.items;
  let id = existing?.id;
  if (id === undefined) {
    const { type, url, name, fullPath, ext } = file;
    const created: MediaItem = {
      id: newItemId([...world.items, ...world.songs], now, random),
      title: file.name,
      artist: 'Mídia Local',
      type: 'media',
      slides: [{ type, url, name, fullPath, ext }],
      updatedAt: new Date(now).toISOString(),
    };
    items = [...world.items, created];
    id = created.id;
  }
  return goToSlide({ ...world, items }, id, 0);
}

/** Replaces the schedule's item of the same id, stamped now. */
export function updateItem(world: LiveWorld, item: ScheduleItem, now: number): LiveWorld {
  if (!scheduleItem(world, item.id)) return world;
  const stamped = { ...item, updatedAt: new Date(now).toISOString() } as ScheduleItem;
  return { ...world, items: world.items.map((old) => (sameItemId(old.id, item.id) ? stamped : old)) };
}

/** New pictures or videos at the end of a media item, as the item is at that moment. */
export function appendMediaSlides(world: LiveWorld, id: ItemId, slides: readonly MediaSlide[], now: number): LiveWorld {
  const item = scheduleItem(world, id);
  if (item?.type !== 'media' || slides.length === 0) return world;
  const current = Array.isArray(item.slides) ? item.slides : [];
  return updateItem(world, { ...item, slides: [...current, ...slides] }, now);
}

/** The item leaves the schedule; a deleted selection moves to the first item, a deleted air goes dark. */
export function deleteItem(world: LiveWorld, id: ItemId): LiveWorld {
  if (!scheduleItem(world, id)) return world;
  const items = world.items.filter((item) => !sameItemId(item.id, id));
  let next: LiveWorld = { ...world, items };
  if (sameItemId(world.selectedItemId, id)) next = { ...withLive(next, { selectedSlide: 0 }), selectedItemId: items[0]?.id ?? null };
  if (sameItemId(world.live.projectedItemId, id)) next = withLive(next, { projectedItemId: null, projectedSlide: 0 });
  return next;
}

const TAB_MATCH: Record<LiveTab, (item: LiveItem | null) => boolean> = {
  louvor: isSongItem,
  biblia: isBibleItem,
  midia: isMediaItem,
};

/** Each tab shows its own kind of item: a selection of another kind moves to the tab's first one. */
export function changeTab(world: LiveWorld, tab: LiveTab): LiveWorld {
  const matches = TAB_MATCH[tab];
  let next = withLive(world, { activeTab: tab, ...(tab === 'midia' ? { browsingMedia: true } : {}) });
  const selected = lookupItem(world, world.selectedItemId);
  // A song tab keeps a selection that is no item at all; the others look for their kind.
  const keep = tab === 'louvor' ? !isBibleItem(selected) && !isMediaItem(selected) : matches(selected);
  if (!keep) next = { ...withLive(next, { selectedSlide: 0 }), selectedItemId: world.items.find(matches)?.id ?? null };
  return next;
}

/**
 * The songs in a new order (one song dragged onto another's place). Bible passages and media
 * keep their positions in the service, so the phone steps through them where they were; the
 * songs fill the remaining positions in their new order.
 */
export function reorderSongs(items: ScheduleItem[], movedId: ItemId, targetId: ItemId): ScheduleItem[] {
  const songs = items.filter(isSongItem);
  const from = songs.findIndex((item) => sameItemId(item.id, movedId));
  const to = songs.findIndex((item) => sameItemId(item.id, targetId));
  if (from < 0 || to < 0 || from === to) return items;
  const reordered = [...songs];
  reordered.splice(to, 0, ...reordered.splice(from, 1));
  let next = 0;
  return items.map((item) => (isSongItem(item) ? reordered[next++] : item));
}
