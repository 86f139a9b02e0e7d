// Whether the theme gallery "Meus Temas e Modelos" is open, as a slice of the application store,
// so every door (the menu "Temas", the style panel's palette button) opens the same dialog.
import type { SliceDefinition } from '../../lib/store/slice';

export interface ThemeGalleryState {
  open: boolean;
}

export interface ThemeGalleryActions {
  open(): void;
  close(): void;
}

export const themeGallerySlice: SliceDefinition<'themeGallery', ThemeGalleryState, ThemeGalleryActions, void> = {
  key: 'themeGallery',
  initial: { open: false },
  actions: ({ update }) => ({
    open: () => update(() => ({ open: true })),
    close: () => update(() => ({ open: false })),
  }),
};
