// The theme gallery, mounted once in the workspace and open while its slice says so; each
// opening starts on a fresh list, filter and search (or on a new theme in the editor).
import { ThemeGalleryDialog } from './ThemeGalleryDialog';
import { useThemeGallery, useThemeGalleryActions } from './useThemeGallery';

export function ThemeGalleryMount() {
  const open = useThemeGallery((state) => state.open);
  const newTheme = useThemeGallery((state) => state.newTheme);
  const { close } = useThemeGalleryActions();
  return open ? <ThemeGalleryDialog onClose={close} startWithNewTheme={newTheme} /> : null;
}
