// The values the screen and the outputs read, derived from the live world. Display items are
// memoised per stored record and lines per slide so that an unchanged item keeps the same
// object: the store's selectors compare by identity and the outputs are only fed on change.
import type { DisplayGroupEntry } from '../groupLabels';
import { computeDisplayGroups, displaySlides } from '../displaySlides';
import { effectiveLinesPerSlide } from '../linesPerSlide';
import { effectiveTheme, type Theme } from '../../model/theme';
import type { ItemId } from '../../model/records';
import type { ProjectedItem } from '../../render/outputFrame';
import { lookupItem, sameItemId, type LiveItem, type LiveWorld } from './liveWorld';

/** An item as the views and outputs step through it: its `slides` are the display slides. */
export type LiveDisplayItem = ProjectedItem & { id: ItemId };
export type SelectedDisplayItem = LiveDisplayItem & { displayGroups?: DisplayGroupEntry[] };

export interface LiveDerived {
  /** The stored record on the air, or null (found nowhere counts as nothing). */
  projectedSource: LiveItem | null;
  projectedDisplay: LiveDisplayItem | null;
  projectedTheme: Theme;
  /** The stored record the operator looks at, or null. */
  selectedSource: LiveItem | null;
  selectedDisplay: SelectedDisplayItem | null;
  previewTheme: Theme;
  inSync: boolean;
}

type Memo<T> = WeakMap<object, Map<number, T>>;

function remembered<T>(memo: Memo<T>, item: LiveItem, lines: number, make: () => T): T {
  let byLines = memo.get(item);
  if (!byLines) memo.set(item, (byLines = new Map()));
  if (!byLines.has(lines)) byLines.set(lines, make());
  return byLines.get(lines) as T;
}

const projectedMemo: Memo<LiveDisplayItem> = new WeakMap();
const selectedMemo: Memo<SelectedDisplayItem> = new WeakMap();

/** The item as the outputs step through it: display slides in place of stored ones; media unchanged. */
export function projectedDisplayItem(item: LiveItem | null, theme: Theme): LiveDisplayItem | null {
  if (!item) return null;
  if (item.type === 'media') return item;
  const lines = effectiveLinesPerSlide(item, theme);
  return remembered(projectedMemo, item, lines, () => ({ ...item, slides: displaySlides(item, lines) }));
}

/** The centre panel's item: the display slides and the section entry of each. */
export function selectedDisplayItem(item: LiveItem | null, theme: Theme): SelectedDisplayItem | null {
  if (!item) return null;
  if (item.type === 'media') return item;
  const lines = effectiveLinesPerSlide(item, theme);
  return remembered(selectedMemo, item, lines, () => ({
    ...item,
    slides: displaySlides(item, lines),
    displayGroups: computeDisplayGroups(item, lines),
  }));
}

const themeMemo = new WeakMap<Theme, WeakMap<object, Theme>>();

/** The working theme overlaid by the item's own; the same object while neither changes. */
export function itemTheme(item: LiveItem | null, theme: Theme): Theme {
  if (!item?.theme) return theme;
  let byItem = themeMemo.get(theme);
  if (!byItem) themeMemo.set(theme, (byItem = new WeakMap()));
  if (!byItem.has(item)) byItem.set(item, effectiveTheme(item, theme));
  return byItem.get(item) as Theme;
}

export function deriveLive(world: LiveWorld): LiveDerived {
  const projectedSource = lookupItem(world, world.live.projectedItemId);
  const selected = lookupItem(world, world.selectedItemId);
  return {
    projectedSource,
    projectedDisplay: projectedDisplayItem(projectedSource, world.theme),
    projectedTheme: itemTheme(projectedSource, world.theme),
    selectedSource: selected,
    selectedDisplay: selectedDisplayItem(selected, world.theme),
    previewTheme: itemTheme(selected, world.theme),
    inSync: sameItemId(world.selectedItemId, world.live.projectedItemId) && world.live.selectedSlide === world.live.projectedSlide,
  };
}

/** At least one output window is open or the wide screen is on. */
export const isProjecting = (projection: { outputs: Record<string, unknown>; span: unknown }): boolean =>
  Object.keys(projection.outputs).length > 0 || projection.span !== null;
