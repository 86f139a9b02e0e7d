// The layout editor's operations on a layout's layers, as copies. After every removal,
// duplication and move the stacking is stored as zIndex 1, 2, 3 … so that equal values (a copy
// of a built-in where several layers share one zIndex) still move one step at a time.
import type { LayoutLayer } from '../../model/layoutTypes';

const z = (layer: LayoutLayer) => (Number.isFinite(layer.zIndex) ? layer.zIndex : 0);

/** Drawing order (ascending zIndex, ties by list order), renumbered from 1. */
export function renumbered(layers: readonly LayoutLayer[]): LayoutLayer[] {
  return [...layers].sort((a, b) => z(a) - z(b)).map((layer, index) => ({ ...layer, zIndex: index + 1 }));
}

/** The zIndex one above the highest present; 1 on an empty layout. */
export function nextZIndex(layers: readonly LayoutLayer[]): number {
  return layers.length === 0 ? 1 : Math.max(...layers.map(z)) + 1;
}

export function withoutLayer(layers: readonly LayoutLayer[], id: string): LayoutLayer[] {
  return renumbered(layers.filter((layer) => layer.id !== id));
}

/** "Trazer para frente" (+1) or "Enviar para trás" (-1): swaps with the neighbour that way. */
export function movedInStack(layers: readonly LayoutLayer[], id: string, direction: 1 | -1): LayoutLayer[] {
  const ordered = renumbered(layers);
  const index = ordered.findIndex((layer) => layer.id === id);
  const other = index + direction;
  if (index < 0 || other < 0 || other >= ordered.length) return ordered;
  const swapped = [...ordered];
  [swapped[index], swapped[other]] = [ordered[other], ordered[index]];
  return swapped.map((layer, i) => ({ ...layer, zIndex: i + 1 }));
}

/** A deep copy named " (cópia)", 2 % right and down, just in front of its original. */
export function withDuplicate(layers: readonly LayoutLayer[], id: string, copyId: string): LayoutLayer[] {
  const ordered = renumbered(layers);
  const original = ordered.find((layer) => layer.id === id);
  if (!original) return ordered;
  const copy: LayoutLayer = {
    ...structuredClone(original), id: copyId, name: `${original.name} (cópia)`,
    x: original.x + 2, y: original.y + 2, zIndex: original.zIndex + 0.5,
  };
  return renumbered([...ordered, copy]);
}

/** Whether the layer sits at the front (+1) or back (-1) end, where its order button is off. */
export function atStackEnd(layers: readonly LayoutLayer[], id: string, direction: 1 | -1): boolean {
  const ordered = renumbered(layers);
  const index = ordered.findIndex((layer) => layer.id === id);
  return direction === 1 ? index === ordered.length - 1 : index === 0;
}
