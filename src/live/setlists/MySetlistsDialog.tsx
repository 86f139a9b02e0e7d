// "Minhas Setlists": the setlists found by name or song, the one changed last first, and the
// chosen one with its songs and the buttons that delete, edit or project it. Names and titles
// come from other devices too: they are drawn as text, never as markup.
import { useMemo, useState } from 'react';
import { Button } from '../../lib/ui/Button';
import { ConfirmDialog } from '../../lib/ui/ConfirmDialog';
import { Dialog } from '../../lib/ui/Dialog';
import { TextField } from '../../lib/ui/TextField';
import type { Setlist } from '../../model/records';
import { useLibraryActions, useWorkingSet } from '../useWorkingSet';
import { findSetlists, setlistDatesLine, setlistRowDetail, shownSetlist } from './setlistSearch';

export interface MySetlistsDialogProps {
  onClose: () => void;
  onEdit: (setlist: Setlist) => void;
  onProject: (setlist: Setlist) => void;
}

export function MySetlistsDialog({ onClose, onEdit, onProject }: MySetlistsDialogProps) {
  const setlists = useWorkingSet((state) => state.setlists);
  const { deleteSetlist } = useLibraryActions();
  const [search, setSearch] = useState('');
  const [chosenId, setChosenId] = useState<string | null>(null);
  const [deleting, setDeleting] = useState<Setlist | null>(null);
  const matches = useMemo(() => findSetlists(setlists, search), [setlists, search]);
  const shown = shownSetlist(matches, chosenId);

  const confirmDelete = () => {
    if (deleting) deleteSetlist(deleting.id).catch((error: unknown) => console.error('Erro ao excluir setlist:', error));
    setDeleting(null);
  };

  return (
    <Dialog
      open
      onClose={onClose}
      title={
        <span className="flex items-center gap-2">
          Minhas Setlists
          <span data-testid="setlist-count" className="rounded-full bg-white/10 px-2 text-xs font-semibold text-white/70">
            {setlists.length}
          </span>
        </span>
      }
      icon="queue_music"
      size="large"
      escapeRank="mySetlists"
    >
      {setlists.length === 0 ? (
        <div className="py-10 text-center">
          <p className="text-sm font-semibold">Nenhuma setlist salva</p>
          <p className="mt-1 text-sm text-white/50">Crie uma setlist em Setlist → Nova setlist, ou salve as músicas de uma programação como setlist.</p>
        </div>
      ) : (
        <div className="grid min-h-[360px] grid-cols-[minmax(0,2fr)_minmax(0,3fr)] gap-4">
          <div className="flex min-h-0 flex-col gap-2">
            <TextField label="Buscar setlist ou música" hideLabel placeholder="Buscar setlist ou música" value={search} onChange={(event) => setSearch(event.target.value)} />
            {matches.length === 0 ? (
              <p className="py-6 text-center text-sm text-white/50">Nada encontrado.</p>
            ) : (
              <ul className="flex min-h-0 flex-col gap-1 overflow-y-auto" aria-label="Setlists salvas">
                {matches.map((setlist) => (
                  <li key={setlist.id}>
                    <button
                      type="button"
                      data-testid="setlist-row"
                      aria-pressed={setlist.id === shown?.id}
                      onClick={() => setChosenId(setlist.id)}
                      className={`w-full rounded-lg px-3 py-2 text-left outline-none focus-visible:ring-2 focus-visible:ring-accent/70 ${setlist.id === shown?.id ? 'bg-accent/15' : 'hover:bg-white/5'}`}
                    >
                      <span className="block truncate text-sm font-semibold">{setlist.name}</span>
                      <span className="block text-xs text-white/50">{setlistRowDetail(setlist)}</span>
                    </button>
                  </li>
                ))}
              </ul>
            )}
          </div>
          {shown && <ChosenSetlist setlist={shown} onDelete={() => setDeleting(shown)} onEdit={() => onEdit(shown)} onProject={() => onProject(shown)} />}
        </div>
      )}
      <ConfirmDialog
        open={deleting !== null}
        title="Excluir setlist"
        message={deleting ? `A setlist "${deleting.name}" será excluída. As músicas continuam na sua biblioteca.` : ''}
        confirmLabel="Excluir"
        cancelLabel="Cancelar"
        onCancel={() => setDeleting(null)}
        onConfirm={confirmDelete}
      />
    </Dialog>
  );
}

function ChosenSetlist({ setlist, onDelete, onEdit, onProject }: { setlist: Setlist; onDelete: () => void; onEdit: () => void; onProject: () => void }) {
  return (
    <section data-testid="chosen-setlist" className="flex min-h-0 flex-col gap-3 rounded-xl border border-line bg-ground/60 p-4">
      <div>
        <h3 className="text-lg font-bold break-words">{setlist.name}</h3>
        <p className="text-xs text-white/50">{setlistDatesLine(setlist)}</p>
      </div>
      {setlist.songs.length === 0 ? (
        <p className="flex-1 text-sm text-white/50">Esta setlist está vazia.</p>
      ) : (
        <ol className="flex min-h-0 flex-1 flex-col gap-1 overflow-y-auto">
          {setlist.songs.map((song, index) => (
            <li key={`${String(song.id)}-${index}`} className="flex items-baseline gap-2 text-sm">
              <span className="w-6 shrink-0 text-right text-white/40">{index + 1}.</span>
              <span className="min-w-0">
                <span className="font-semibold">{song.title}</span>
                {song.artist && <span className="text-white/50">{` — ${song.artist}`}</span>}
              </span>
            </li>
          ))}
        </ol>
      )}
      <div className="flex justify-end gap-2">
        <Button variant="danger" icon="delete" onClick={onDelete}>
          Excluir
        </Button>
        <Button icon="edit" onClick={onEdit}>
          Editar
        </Button>
        <Button variant="primary" icon="cast" onClick={onProject}>
          Projetar
        </Button>
      </div>
    </section>
  );
}
