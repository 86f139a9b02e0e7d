// The slide multi-selection shared by the three views: which slides a click puts in it, and
// whether the click also puts a slide on the air. Kept sorted and without repeats.

export interface ClickModifiers {
  /** Ctrl, or Cmd on a Mac. */
  toggle: boolean;
  range: boolean;
}

export interface ClickOutcome {
  selection: number[];
  /** The slide to select (and project), or null when the click only changes the multi-selection. */
  select: number | null;
}

const sorted = (indices: Iterable<number>): number[] => [...new Set(indices)].sort((a, b) => a - b);

export function clickSlide(selection: readonly number[], current: number, clicked: number, modifiers: ClickModifiers): ClickOutcome {
  if (modifiers.range) {
    const [from, to] = current <= clicked ? [current, clicked] : [clicked, current];
    return { selection: Array.from({ length: to - from + 1 }, (_, offset) => from + offset), select: null };
  }
  if (modifiers.toggle) {
    const base = selection.length === 0 ? [current] : selection;
    const next = base.includes(clicked) ? base.filter((index) => index !== clicked) : [...base, clicked];
    return { selection: sorted(next), select: null };
  }
  return { selection: [], select: clicked };
}

/** "1 slide", "3 slides". */
export const selectionCountText = (count: number): string => `${count} ${count === 1 ? 'slide' : 'slides'}`;
