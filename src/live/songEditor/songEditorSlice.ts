// Which item the lyrics editor has open, as a slice of the application store, so every door
// (the song's menu, the centre panel's "EDITAR LETRA"/"EDITAR VERSOS", the saved songs of "Novo
// Louvor") opens the same editor. The editor always edits the selected item: opening it on an
// item selects that item first.
import type { LibraryActions } from '../../data/library/librarySlice';
import type { SliceDefinition } from '../../lib/store/slice';
import type { ItemId } from '../../model/records';
import type { LiveActions } from '../control/liveSlice';
import type { EditableItem } from './editableItem';

export interface SongEditorState {
  open: boolean;
}

export interface SongEditorPorts {
  liveActions: Pick<LiveActions, 'selectItem'>;
  libraryActions: Pick<LibraryActions, 'saveEditedSong'>;
  selectedItemId(): ItemId | null;
}

export interface SongEditorActions {
  open(id: ItemId): void;
  close(): void;
  /** "SALVAR ALTERAÇÕES": the root's save, then the editor closes. */
  save(song: EditableItem): void;
}

export const songEditorSlice: SliceDefinition<'songEditor', SongEditorState, SongEditorActions, SongEditorPorts> = {
  key: 'songEditor',
  initial: { open: false },
  actions: ({ update }, ports) => ({
    open(id) {
      const selected = ports.selectedItemId();
      if (selected === null || String(selected) !== String(id)) ports.liveActions.selectItem(id);
      update(() => ({ open: true }));
    },
    close() {
      update(() => ({ open: false }));
    },
    save(song) {
      ports.libraryActions.saveEditedSong(song);
      update(() => ({ open: false }));
    },
  }),
};
