// The keys of the live screen's centre panel, active while the slide views are shown: slide
// edits, stepping, section jumps and the multi-selection. The first matching row wins; presses
// typed into a text field are ignored. Every slide chosen by key also goes on the air (the caller
// selects through the live slice).
import { groupLegend, nextGroupStart, type DisplayGroupEntry } from '../groupLabels';
import { isTypingTarget, withCommand, type KeyPress } from './keyTarget';

export type SlideView = 'filmstrip' | 'list' | 'grid';

export interface CentreKeyContext {
  view: SlideView;
  current: number;
  count: number;
  /** Columns of the grid view at the window's width. */
  columns: number;
  groups: readonly DisplayGroupEntry[];
  multiSelected: boolean;
  /** Which edits the item offers (a passage takes no blank slides). */
  offered: { insert: boolean; duplicate: boolean; delete: boolean };
}

export type CentreKeyAction =
  | { kind: 'undo' }
  | { kind: 'redo' }
  | { kind: 'insert'; at: number }
  | { kind: 'duplicate'; index: number }
  | { kind: 'delete'; index: number }
  | { kind: 'select'; index: number }
  | { kind: 'clearMultiSelection' };

export interface CentreKeyMatch {
  action: CentreKeyAction | null;
  /** The key's own effect is suppressed (all but the left and right arrows). */
  preventDefault: boolean;
}

const NONE: CentreKeyMatch = { action: null, preventDefault: false };
const take = (action: CentreKeyAction | null, preventDefault = true): CentreKeyMatch => ({ action, preventDefault });

function step(context: CentreKeyContext, by: number): CentreKeyAction | null {
  const target = Math.min(Math.max(context.current + by, 0), context.count - 1);
  return target === context.current || context.count === 0 ? null : { kind: 'select', index: target };
}

export function centreKeyAction(event: KeyPress, context: CentreKeyContext): CentreKeyMatch {
  if (isTypingTarget(event.target)) return NONE;
  const { current } = context;
  if (withCommand(event)) {
    const letter = event.key.toLowerCase();
    if (letter === 'z') return take({ kind: event.shiftKey ? 'redo' : 'undo' });
    if (letter === 'y') return take({ kind: 'redo' });
    if (letter === 'n') return take(context.offered.insert ? { kind: 'insert', at: current + 1 } : null);
    if (letter === 'd') return take(context.offered.duplicate ? { kind: 'duplicate', index: current } : null);
    return NONE;
  }
  switch (event.key) {
    case 'ArrowLeft':
      return take(step(context, -1), false);
    case 'ArrowRight':
      return take(step(context, 1), false);
    case 'Delete':
    case 'Del':
      return take(context.offered.delete && context.count > 0 ? { kind: 'delete', index: current } : null);
    case 'Escape':
      return context.multiSelected ? take({ kind: 'clearMultiSelection' }, false) : NONE;
    case 'ArrowUp':
    case 'ArrowDown': {
      if (context.view === 'filmstrip') return NONE;
      const rows = context.view === 'grid' ? context.columns : 1;
      return take(step(context, event.key === 'ArrowUp' ? -rows : rows));
    }
  }
  if (/^[1-9]$/.test(event.key) && !event.shiftKey && !event.altKey) {
    const legend = groupLegend(context.groups);
    const entry = legend[Number(event.key) - 1];
    if (!entry) return NONE;
    const start = nextGroupStart(context.groups, entry.label, current);
    return take(start === null ? null : { kind: 'select', index: start });
  }
  return NONE;
}
