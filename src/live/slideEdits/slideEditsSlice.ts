// Live slide edits as a slice of the application store: the edits of the centre panel (buttons,
// keys) and their undo and redo. Each edit snapshots the slides on screen, stores the result
// through the live control's update item (which writes the schedule and the cloud), then
// selects the slide the edit names, which puts it on the air. The stacks belong to the selected
// item and are emptied as soon as another item is selected.
import type { WorkingSet } from '../../data/sync/workingSet';
import type { SliceDefinition } from '../../lib/store/slice';
import type { ItemId, ScheduleItem } from '../../model/records';
import type { SlideLabel } from '../../model/slideItem';
import type { SlideValue } from '../../model/slideValue';
import type { LiveActions, LiveSliceState } from '../control/liveSlice';
import { sameItemId } from '../control/liveWorld';
import { editedItem } from './editedItem';
import { editsOffered, type EditsOffered } from './editsOffered';
import * as edits from './slideEditOperations';
import { pushed, snapshotSelection, takeSnapshot, type SlideSnapshot } from './snapshots';

export interface SlideEditsState {
  /** The item the stacks belong to. */
  itemId: ItemId | null;
  undo: SlideSnapshot[];
  redo: SlideSnapshot[];
}

export interface SlideEditsPorts {
  live(): LiveSliceState;
  /** The working set: only an item of the open schedule can be edited. */
  library(): Pick<WorkingSet, 'workingItems' | 'selectedItemId'>;
  liveActions: Pick<LiveActions, 'updateItem' | 'selectSlide'>;
}

export interface SlideEditActions {
  insertSlide(at: number): void;
  deleteSlide(index: number): void;
  duplicateSlide(index: number): void;
  /** `null` takes the slides out of their section ("Remover grupo"). */
  groupSlides(indices: number[], label: string | null): void;
  undo(): void;
  redo(): void;
  /** The selection may have moved to another item: its history starts empty. */
  follow(): void;
}

const sameId = (a: ItemId | null, b: ItemId | null) => a === b || sameItemId(a, b);

const emptyHistory = (itemId: ItemId | null): SlideEditsState => ({ itemId, undo: [], redo: [] });

interface Target {
  item: ScheduleItem;
  division: edits.EditableSlides;
  selectedSlide: number;
  offered: EditsOffered;
}

export const slideEditsSlice: SliceDefinition<'slideEdits', SlideEditsState, SlideEditActions, SlideEditsPorts> = {
  key: 'slideEdits',
  initial: emptyHistory(null),
  actions: ({ get, update }, ports) => {
    /** The selected item as it is on screen, when it is an item of the open schedule. */
    function target(): Target | null {
      const { derived, live } = ports.live();
      const display = derived.selectedDisplay;
      const item = display && ports.library().workingItems.find((candidate) => sameItemId(candidate.id, display.id));
      if (!display || !item) return null;
      return { item, division: edits.editableSlides(display), selectedSlide: live.selectedSlide, offered: editsOffered(display) };
    }

    function history(itemId: ItemId): SlideEditsState {
      const state = get();
      return sameId(state.itemId, itemId) ? state : emptyHistory(itemId);
    }

    function store(target: Target, slides: readonly SlideValue[], storedLabels: readonly SlideLabel[], select: number | null): void {
      ports.liveActions.updateItem(editedItem(target.item, slides, storedLabels));
      if (select !== null) ports.liveActions.selectSlide(select);
    }

    function edit(kind: keyof EditsOffered, make: (division: edits.EditableSlides) => edits.SlideEditResult | null): void {
      const current = target();
      if (!current?.offered[kind]) return;
      const result = make(current.division);
      if (!result) return;
      const { undo } = history(current.item.id);
      update(() => ({ itemId: current.item.id, undo: pushed(undo, takeSnapshot(current.division, current.selectedSlide)), redo: [] }));
      store(current, result.slides, result.storedLabels, result.select);
    }

    /** Undo and redo: the other stack receives the slides as they are now. */
    function travel(from: 'undo' | 'redo'): void {
      const current = target();
      if (!current) return;
      const stacks = history(current.item.id);
      const snapshot = stacks[from].at(-1);
      if (!snapshot) return;
      const to = from === 'undo' ? 'redo' : 'undo';
      const now = takeSnapshot(current.division, current.selectedSlide);
      update(() => ({ ...stacks, [from]: stacks[from].slice(0, -1), [to]: pushed(stacks[to], now) }));
      store(current, snapshot.slides, snapshot.storedLabels, snapshotSelection(snapshot));
    }

    return {
      insertSlide: (at) => edit('insert', (division) => edits.insertSlide(division, at)),
      deleteSlide: (index) => edit('delete', (division) => edits.deleteSlide(division, index)),
      duplicateSlide: (index) => edit('duplicate', (division) => edits.duplicateSlide(division, index)),
      groupSlides: (indices, label) => edit('group', (division) => edits.groupSlides(division, indices, label)),
      undo: () => travel('undo'),
      redo: () => travel('redo'),
      follow() {
        const selected = ports.library().selectedItemId;
        if (!sameId(get().itemId, selected)) update(() => emptyHistory(selected));
      },
    };
  },
};
