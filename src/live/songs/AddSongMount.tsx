// The add-song dialog of the live screen, open while the songs slice says so: mounted once beside
// the screen, opened by "Adicionar Música". It joins the dialog's tabs to the store's flows.
import { useEffect, useState } from 'react';
import { askConfirm } from '../../platform/dialogs';
import { guardedClose } from '../songEditor/discardGuard';
import { ManualSongTab } from '../songEditor/ManualSongTab';
import type { ItemId, Song } from '../../model/records';
import { useLiveActions } from '../control/useLive';
import { effectiveLinesPerSlide } from '../linesPerSlide';
import { useLibraryActions, useWorkingSet } from '../useWorkingSet';
import { AddSongDialog } from './AddSongDialog';
import { deleteFromLibraryQuestion } from './savedSongs';
import { SavedSongsTab } from './SavedSongsTab';
import { SetlistsTab } from './SetlistsTab';
import { resolveSetlistEntry, songFromSearchRecord } from './songRecords';
import { useSongs, useSongsActions } from './useSongs';
import { WebSearchTab } from './WebSearchTab';

export interface AddSongMountProps {
  /** Opens the lyrics editor on an item; "Editar Letra" is hidden without it. */
  onEditLyrics?: (id: ItemId) => void;
}

export function AddSongMount({ onEditLyrics }: AddSongMountProps) {
  const opening = useSongs((s) => s.addSongId);
  const songs = useWorkingSet((s) => s.songs);
  const setlists = useWorkingSet((s) => s.setlists);
  const theme = useWorkingSet((s) => s.theme);
  const actions = useSongsActions();
  const library = useLibraryActions();
  const live = useLiveActions();
  // Whether the typed song differs from an empty form: closing then asks first.
  const [manualChanged, setManualChanged] = useState(false);
  useEffect(() => setManualChanged(false), [opening]);
  const close = () => guardedClose(manualChanged, actions.closeAddSong);

  const deleteSong = async (song: Song) => {
    if (await askConfirm(deleteFromLibraryQuestion(song.title))) await library.deleteSong(song.id);
  };
  const editLyrics =
    onEditLyrics &&
    ((song: Song) => {
      live.selectItem(song.id);
      onEditLyrics(song.id);
    });

  return (
    // A new opening is a new dialog: the search tab first, every field and result empty.
    <AddSongDialog
      key={opening ?? 'fechado'}
      open={opening !== null}
      onClose={close}
      web={
        <WebSearchTab
          search={actions.searchLyrics}
          onImport={(record) => actions.addSong(songFromSearchRecord(record, effectiveLinesPerSlide(null, theme), Date.now()))}
        />
      }
      saved={<SavedSongsTab songs={songs} onAdd={(song) => actions.addSong(song)} onDelete={(song) => void deleteSong(song)} onEditLyrics={editLyrics} />}
      manual={
        <ManualSongTab
          globalLinesPerSlide={effectiveLinesPerSlide(null, theme)}
          onAdd={(song) => actions.addSong(song, { typed: true })}
          onCancel={close}
          onChanged={setManualChanged}
        />
      }
      setlists={
        <SetlistsTab
          setlists={setlists}
          onImport={(entry) => actions.addSong(resolveSetlistEntry(entry, songs))}
          onImportAll={(setlist) => actions.addSongs(setlist.songs.map((entry) => resolveSetlistEntry(entry, songs)))}
        />
      }
    />
  );
}
