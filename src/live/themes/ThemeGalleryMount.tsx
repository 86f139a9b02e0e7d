// The theme gallery, mounted once in the workspace and open while its slice says so; each
// opening starts on a fresh list, filter and search.
import { ThemeGalleryDialog } from './ThemeGalleryDialog';
import { useThemeGallery, useThemeGalleryActions } from './useThemeGallery';

export function ThemeGalleryMount() {
  const open = useThemeGallery((state) => state.open);
  const { close } = useThemeGalleryActions();
  return open ? <ThemeGalleryDialog onClose={close} /> : null;
}
