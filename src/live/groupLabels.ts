// Section labels ("Verso 1", "Refrão" ...): their colours, the stored form where a label stands
// only where a section starts, and the per-display-slide entries that the live screen uses for
// its legend and for jumping between sections. Pure functions over plain values.
import type { SlideLabel } from '../model/slideItem';

/** One entry per display slide that belongs to a section. */
export interface DisplayGroup {
  label: string;
  /** "#rrggbb" from labelColor. */
  color: string;
  /** First display slide of a stored slide that names its section explicitly. */
  isStart: boolean;
}

export type DisplayGroupEntry = DisplayGroup | null;

export interface GroupLegendEntry {
  label: string;
  color: string;
}

/** The labels the operator is offered first, in this order. */
export const PRESET_LABELS: readonly string[] = ['Verso 1', 'Pré-Refrão', 'Refrão', 'Ponte', 'Final'];

/** A label that names a section; empty and non-text entries continue the previous section. */
export function presentLabel(value: unknown): string | null {
  return typeof value === 'string' && value.trim() !== '' ? value : null;
}

// Ordered: the first rule whose word is contained wins, which is why "pré-refrão" is purple.
const KEYWORD_COLOURS: ReadonlyArray<readonly [readonly string[], string]> = [
  [['pre'], '#a855f7'],
  [['refrao', 'coro', 'chorus'], '#f97316'],
  [['ponte', 'bridge'], '#22c55e'],
  [['verso', 'estrofe', 'verse'], '#3b82f6'],
  [['final', 'outro', 'encerr'], '#94a3b8'],
  [['intro'], '#14b8a6'],
  [['instrumental', 'solo'], '#eab308'],
];

const HASH_COLOURS = ['#ec4899', '#06b6d4', '#84cc16', '#f43f5e', '#8b5cf6'];

function foldLabel(label: string): string {
  return label.normalize('NFD').replace(/[\u0300-\u036f]/g, '').toLowerCase();
}

/** A stable colour per label: known section words by meaning, anything else by a text hash. */
export function labelColor(label: string): string {
  const folded = foldLabel(label);
  for (const [words, colour] of KEYWORD_COLOURS) {
    if (words.some((word) => folded.includes(word))) return colour;
  }
  let hash = 0;
  for (const character of folded) {
    hash = (hash * 31 + character.charCodeAt(0)) % 0x1_0000_0000;
  }
  return HASH_COLOURS[hash % HASH_COLOURS.length];
}

/** Distinct labels in order of first appearance, with their colours. */
export function groupLegend(groups: readonly DisplayGroupEntry[]): GroupLegendEntry[] {
  const legend: GroupLegendEntry[] = [];
  for (const entry of groups) {
    if (entry && !legend.some((known) => known.label === entry.label)) {
      legend.push({ label: entry.label, color: entry.color });
    }
  }
  return legend;
}

/** Whether a section begins at display slide `index`: the first slide of an occurrence of its label. */
export function isGroupStart(groups: readonly DisplayGroupEntry[], index: number): boolean {
  const entry = groups[index];
  if (!entry) return false;
  return entry.isStart || index === 0 || groups[index - 1]?.label !== entry.label;
}

/**
 * The display index where the next occurrence of `label` starts after `current`, wrapping to
 * the first occurrence; null when the label does not occur (no move).
 */
export function nextGroupStart(
  groups: readonly DisplayGroupEntry[],
  label: string,
  current: number,
): number | null {
  const starts: number[] = [];
  groups.forEach((entry, index) => {
    if (entry?.label === label && isGroupStart(groups, index)) starts.push(index);
  });
  if (starts.length === 0) return null;
  return starts.find((start) => start > current) ?? starts[0];
}

/**
 * Per-slide labels to the stored form: a label is kept only where its section starts. Forced
 * starts keep two adjacent occurrences of the same section apart.
 */
export function compressGroupLabels(
  labels: readonly SlideLabel[],
  forcedStarts: ReadonlySet<number> = new Set(),
): SlideLabel[] {
  return labels.map((raw, index) => {
    const label = presentLabel(raw);
    if (label === null) return null;
    const starts = index === 0 || presentLabel(labels[index - 1]) !== label || forcedStarts.has(index);
    return starts ? label : null;
  });
}

/** The stored form to one label per stored slide; slides before the first label have none. */
export function expandGroupLabels(stored: readonly unknown[] | null | undefined, count: number): SlideLabel[] {
  const expanded: SlideLabel[] = [];
  let current: SlideLabel = null;
  for (let index = 0; index < count; index += 1) {
    current = presentLabel(stored?.[index]) ?? current;
    expanded.push(current);
  }
  return expanded;
}
