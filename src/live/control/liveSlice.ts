// The live control as a slice of the application store. The open schedule's items and the
// selected item id belong to the library's working set (one copy of the library); this slice
// keeps the rest of the live state and the derived values the screen reads. After every change
// of what is on the air (item, its display slides, slide, effective theme) it hands the
// projection controller the new projection, which feeds the outputs and the broadcast link.
//
// Closing the schedule leaves the air alone: while no schedule is open nothing is handed over,
// so the outputs keep what they show until the operator projects again.
import type { LibraryActions } from '../../data/library/librarySlice';
import { emptyWorkingSet, type WorkingSet } from '../../data/sync/workingSet';
import type { SliceDefinition } from '../../lib/store/slice';
import type { ItemId, ScheduleItem } from '../../model/records';
import type { ProjectionActions } from '../projection/projectionSlice';
import { duplicateSong } from './duplicateSong';
import { deriveLive, type LiveDerived } from './liveDerived';
import { failureMessage, uploadMediaFiles, type PickedFile } from '../media/uploadMediaFiles';
import * as operations from './liveOperations';
import { initialLive, sameItemId, scheduleItem, type LiveState, type LiveTab, type LiveWorld } from './liveWorld';

export interface LiveSliceState {
  live: LiveState;
  derived: LiveDerived;
  /** Files picked with "ADICIONAR" are on their way to the file storage. */
  uploadingMedia: boolean;
}

export interface LivePorts {
  /** The library's working set, read at each operation. */
  library(): WorkingSet;
  libraryActions: Pick<LibraryActions, 'changeItems' | 'openSchedule' | 'closeSchedule' | 'selectItem' | 'saveItemToCloud' | 'uploadMedia' | 'saveSong'>;
  projection: Pick<ProjectionActions, 'setProjection' | 'resetVideo'>;
  /** Tells the operator an operation failed (a box with OK). */
  showError(message: string): void;
}

export interface LiveActions {
  /** Looks at an item (at `slide`, 0 unless given); what is on the air stays. */
  selectItem(id: ItemId | null, slide?: number): void;
  selectSlide(index: number): void;
  previousSlide(): void;
  nextSlide(): void;
  syncProjection(): void;
  /** The phone remote's "goto": selects and projects, unclamped. */
  goToSlide(id: ItemId, index: number): void;
  /** The phone remote's "step": across items. */
  step(direction: 1 | -1): void;
  /** The media browser's "Projetar agora". */
  projectMediaFile(file: operations.MediaFile): void;
  /** Replaces the schedule's item of that id, stamped now, and writes it to the cloud song table. */
  updateItem(item: ScheduleItem): void;
  /** "ADICIONAR": uploads the files and appends them to the media item, or says why not. */
  addMediaFiles(id: ItemId, files: readonly PickedFile[]): Promise<void>;
  deleteItem(id: ItemId): void;
  reorderSongs(movedId: ItemId, targetId: ItemId): void;
  /** "Duplicar": a copy of the song in the library (saved) and at the end of the schedule. */
  duplicateSong(id: ItemId): void;
  openSchedule(id: string): void;
  closeSchedule(): void;
  changeTab(tab: LiveTab): void;
  /** Shift+1, 2, 3: only the tab changes, the selection stays. */
  showTab(tab: LiveTab): void;
  setBrowsingMedia(browsing: boolean): void;
  /** The working set changed (an edit, a load, another device): re-derive and feed the air. */
  follow(): void;
}

const sameSelection = (a: ItemId | null, b: ItemId | null) => a === b || sameItemId(a, b);

function sameDerived(a: LiveDerived, b: LiveDerived): boolean {
  return (Object.keys(a) as (keyof LiveDerived)[]).every((key) => a[key] === b[key]);
}

const worldOf = (set: WorkingSet, live: LiveState): LiveWorld => ({
  items: set.workingItems,
  songs: set.songs,
  theme: set.theme,
  selectedItemId: set.selectedItemId,
  live,
});

const initialSliceState = (): LiveSliceState => {
  const live = initialLive();
  return { live, derived: deriveLive(worldOf(emptyWorkingSet(), live)), uploadingMedia: false };
};

export const liveSlice: SliceDefinition<'live', LiveSliceState, LiveActions, LivePorts> = {
  key: 'live',
  initial: initialSliceState(),
  actions: ({ get, update, now }, ports) => {
    let selectedSeen: ItemId | null = ports.library().selectedItemId;
    let aired: Parameters<ProjectionActions['setProjection']> | null = null;
    let applying = false;

    const world = (): LiveWorld => worldOf(ports.library(), get().live);

    /** Re-derives; a new selection resets the background video; a new air is handed over. */
    function refresh(): void {
      const current = world();
      const derived = deriveLive(current);
      if (!sameDerived(get().derived, derived)) update((s) => ({ ...s, derived }));
      const selectionMoved = !sameSelection(current.selectedItemId, selectedSeen);
      selectedSeen = current.selectedItemId;
      if (ports.library().openScheduleId === null) return;
      if (selectionMoved) ports.projection.resetVideo();
      const next: typeof aired = [derived.projectedDisplay, current.live.projectedSlide, derived.projectedTheme];
      if (aired && next.every((value, position) => value === aired?.[position])) return;
      aired = next;
      ports.projection.setProjection(...next);
    }

    /** Runs one operation and writes its result back where each part lives. */
    function apply(operation: (world: LiveWorld) => LiveWorld): void {
      const before = world();
      const after = operation(before);
      if (after === before) return;
      applying = true;
      try {
        if (after.items !== before.items) ports.libraryActions.changeItems(after.items);
        if (after.selectedItemId !== before.selectedItemId) ports.libraryActions.selectItem(after.selectedItemId);
        if (after.live !== before.live) update((s) => ({ ...s, live: after.live }));
      } finally {
        applying = false;
      }
      refresh();
    }

    return {
      selectItem: (id, slide) => apply((w) => operations.selectItem(w, id, slide)),
      selectSlide: (index) => apply((w) => operations.selectSlide(w, index)),
      previousSlide: () => apply((w) => operations.moveWithinItem(w, -1)),
      nextSlide: () => apply((w) => operations.moveWithinItem(w, 1)),
      syncProjection: () => apply(operations.syncProjection),
      goToSlide: (id, index) => apply((w) => operations.goToSlide(w, id, index)),
      step: (direction) => apply((w) => operations.step(w, direction)),
      projectMediaFile: (file) => apply((w) => operations.projectMediaFile(w, file, now())),
      updateItem(item) {
        if (!scheduleItem(world(), item.id)) return;
        apply((w) => operations.updateItem(w, item, now()));
        ports.libraryActions.saveItemToCloud(item.id);
      },
      async addMediaFiles(id, files) {
        if (get().uploadingMedia || files.length === 0) return;
        update((s) => ({ ...s, uploadingMedia: true }));
        try {
          const slides = await uploadMediaFiles(files, (file) => ports.libraryActions.uploadMedia(file));
          const before = world();
          apply((w) => operations.appendMediaSlides(w, id, slides, now()));
          if (world().items !== before.items) ports.libraryActions.saveItemToCloud(id);
        } catch (error) {
          ports.showError(failureMessage(error));
        } finally {
          update((s) => ({ ...s, uploadingMedia: false }));
        }
      },
      deleteItem: (id) => apply((w) => operations.deleteItem(w, id)),
      reorderSongs: (movedId, targetId) => apply((w) => ({ ...w, items: operations.reorderSongs(w.items, movedId, targetId) })),
      duplicateSong(id) {
        const set = ports.library();
        const copy = duplicateSong(set.workingItems, set.songs, id, now());
        if (!copy) return;
        ports.libraryActions.saveSong(copy);
        apply((w) => ({ ...w, items: [...w.items, copy] }));
      },
      openSchedule(id) {
        applying = true;
        try {
          ports.libraryActions.openSchedule(id);
        } finally {
          applying = false;
        }
        update((s) => ({ ...s, live: { ...s.live, selectedSlide: 0 } }));
        refresh();
      },
      closeSchedule() {
        ports.libraryActions.closeSchedule();
      },
      changeTab: (tab) => apply((w) => operations.changeTab(w, tab)),
      showTab: (tab) => apply((w) => (w.live.activeTab === tab ? w : { ...w, live: { ...w.live, activeTab: tab } })),
      setBrowsingMedia: (browsing) => apply((w) => ({ ...w, live: { ...w.live, browsingMedia: browsing } })),
      follow() {
        if (applying) return;
        // Another party moved the selection (the item was removed elsewhere): start at its top.
        if (!sameSelection(ports.library().selectedItemId, selectedSeen)) update((s) => ({ ...s, live: { ...s.live, selectedSlide: 0 } }));
        refresh();
      },
    };
  },
};
