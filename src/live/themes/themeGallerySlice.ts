// Whether the theme gallery "Meus Temas e Modelos" is open, and whether it opens on a new theme
// in its editor, as a slice of the application store, so every door (the menu "Temas", the style
// panel's palette button) opens the same dialog.
import type { SliceDefinition } from '../../lib/store/slice';

export interface ThemeGalleryState {
  open: boolean;
  /** The menu's "Novo Tema": the editor on a new theme instead of the grid. */
  newTheme: boolean;
}

export interface ThemeGalleryActions {
  open(): void;
  openNewTheme(): void;
  close(): void;
}

export const themeGallerySlice: SliceDefinition<'themeGallery', ThemeGalleryState, ThemeGalleryActions, void> = {
  key: 'themeGallery',
  initial: { open: false, newTheme: false },
  actions: ({ update }) => ({
    open: () => update(() => ({ open: true, newTheme: false })),
    openNewTheme: () => update(() => ({ open: true, newTheme: true })),
    close: () => update(() => ({ open: false, newTheme: false })),
  }),
};
