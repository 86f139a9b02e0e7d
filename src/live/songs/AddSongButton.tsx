// The button at the bottom of the schedule's "Louvor" tab that opens the add-song dialog.
import { Button } from '../../lib/ui/Button';
import { useSongsActions } from './useSongs';

export function AddSongButton() {
  const { openAddSong } = useSongsActions();
  return (
    <Button variant="primary" icon="add" onClick={openAddSong} className="w-full">
      Adicionar Música
    </Button>
  );
}
