// The Bible search and the translation of passages as a slice of the application store: the
// active source (the translation new passages are fetched in; not stored, it starts as NVI each
// run) and the opening of the search dialog. A fetch's answer applies to the state of the moment
// it arrives: the pure operations of src/bible drop it when the dialog closed or another
// schedule opened meanwhile.
import type { WorkingSet } from '../../data/sync/workingSet';
import type { LibraryActions } from '../../data/library/librarySlice';
import type { SliceDefinition } from '../../lib/store/slice';
import { addPassage, fetchPassage, type PassageChoice } from '../../bible/addPassage';
import type { BibleSources } from '../../bible/bibleSources';
import { applySwitch, fetchSwitch, planSwitch } from '../../bible/switchVersion';
import { INITIAL_SOURCE, type ActiveSource } from '../../bible/translations';
import type { LiveActions } from '../control/liveSlice';

export interface BibleState {
  source: ActiveSource;
  /** The open search dialog's opening number; null while it is closed. */
  searchId: number | null;
}

export interface BiblePorts {
  sources(): BibleSources;
  library(): WorkingSet;
  libraryActions: Pick<LibraryActions, 'changeItems'>;
  live: Pick<LiveActions, 'selectItem'>;
  /** Tells the operator something went wrong (a toast). */
  notifyError(message: string): void;
}

export interface BibleActions {
  openSearch(): void;
  closeSearch(): void;
  /** Fetches the chapter and appends the passage, selected at the chosen verse (not on the air). */
  addPassage(choice: PassageChoice): Promise<void>;
  /** Makes `code` the active translation and refetches the selected passage in it. */
  switchVersion(code: string): Promise<void>;
}

export const bibleSlice: SliceDefinition<'bible', BibleState, BibleActions, BiblePorts> = {
  key: 'bible',
  initial: { source: INITIAL_SOURCE, searchId: null },
  actions: ({ get, update, now }, ports) => {
    let openings = 0;
    return {
      openSearch() {
        openings += 1;
        update((s) => ({ ...s, searchId: openings }));
      },
      closeSearch() {
        update((s) => ({ ...s, searchId: null }));
      },
      async addPassage(choice) {
        const { source, searchId } = get();
        const scheduleId = ports.library().openScheduleId;
        if (searchId === null || scheduleId === null) return;
        const verses = await fetchPassage(ports.sources(), source, choice.book, choice.chapter);
        const set = ports.library();
        const outcome = addPassage(
          { scheduleId: set.openScheduleId, searchId: get().searchId, items: set.workingItems },
          { ...choice, scheduleId, searchId, source },
          verses,
          now(),
        );
        if (outcome.kind !== 'added') return;
        ports.libraryActions.changeItems(outcome.items);
        ports.live.selectItem(outcome.selection.itemId, outcome.selection.slideIndex);
        update((s) => ({ ...s, source: outcome.source, searchId: null }));
      },
      async switchVersion(code) {
        const before = ports.library();
        const plan = planSwitch(before.openScheduleId, before.workingItems, before.selectedItemId, code);
        update((s) => ({ ...s, source: plan.source }));
        if (!plan.ask) return;
        const verses = await fetchSwitch(ports.sources(), plan.ask);
        const set = ports.library();
        const outcome = applySwitch(set.openScheduleId, set.workingItems, plan.ask, verses, now());
        if (outcome.kind === 'switched') ports.libraryActions.changeItems(outcome.items);
        else if (outcome.kind === 'unavailable') ports.notifyError(outcome.message);
      },
    };
  },
};
