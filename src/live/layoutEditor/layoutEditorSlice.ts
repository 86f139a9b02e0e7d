// Whether "Layouts de Saída" is open, as a slice of the application store, so its three doors
// (the menu "Temas", the style panel's "EDITOR", the broadcast link dialog) open one editor.
import type { SliceDefinition } from '../../lib/store/slice';

export interface LayoutEditorState {
  open: boolean;
}

export interface LayoutEditorActions {
  open(): void;
  close(): void;
}

export const layoutEditorSlice: SliceDefinition<'layoutEditor', LayoutEditorState, LayoutEditorActions, void> = {
  key: 'layoutEditor',
  initial: { open: false },
  actions: ({ update }) => ({
    open: () => update(() => ({ open: true })),
    close: () => update(() => ({ open: false })),
  }),
};
