// The lyrics editor, mounted once beside the live screen and open while the song editor slice
// says so, on the selected item (the schedule's item of that id, else the library song).
import { DEFAULT_LINES_PER_SLIDE, usableLineCount } from '../linesPerSlide';
import { lookupItem } from '../control/liveWorld';
import { useWorkingSet } from '../useWorkingSet';
import { LyricsEditorDialog } from './LyricsEditorDialog';
import { useSongEditor, useSongEditorActions } from './useSongEditor';

export function LyricsEditorMount() {
  const open = useSongEditor((state) => state.open);
  const item = useWorkingSet((set) => (open ? lookupItem({ items: set.workingItems, songs: set.songs }, set.selectedItemId) : null));
  const globalLines = useWorkingSet((set) => usableLineCount(set.theme.linesPerSlide) ?? DEFAULT_LINES_PER_SLIDE);
  const { close, save } = useSongEditorActions();
  if (!item) return null;
  return <LyricsEditorDialog key={String(item.id)} item={item} globalLinesPerSlide={globalLines} onSave={save} onClose={close} />;
}
