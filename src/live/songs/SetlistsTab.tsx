// "Setlists": one card per setlist with its song count, "Importar Todas" and an arrow that lists
// its songs, each with "Importar".
import { useState } from 'react';
import { Button } from '../../lib/ui/Button';
import { IconButton } from '../../lib/ui/IconButton';
import type { Setlist, SetlistEntry } from '../../model/records';
import { songCountText } from '../setlists/setlistSearch';

export interface SetlistsTabProps {
  setlists: readonly Setlist[];
  onImport: (entry: SetlistEntry) => void;
  onImportAll: (setlist: Setlist) => void;
}

export function SetlistsTab({ setlists, onImport, onImportAll }: SetlistsTabProps) {
  const [expanded, setExpanded] = useState<string | null>(null);
  if (setlists.length === 0) return <p className="py-6 text-center text-sm text-white/50">Nenhum repertório (setlist) encontrado.</p>;
  return (
    <ul className="flex flex-col gap-2" aria-label="Setlists">
      {setlists.map((setlist) => {
        const open = expanded === setlist.id;
        return (
          <li key={setlist.id} className="rounded-xl border border-line bg-ground/60 p-3">
            <div className="flex items-center gap-2">
              <span className="min-w-0 flex-1">
                <span className="block truncate text-sm font-semibold">{setlist.name}</span>
                <span className="block text-xs text-white/50">{songCountText(setlist.songs.length)}</span>
              </span>
              <Button variant="primary" onClick={() => setlist.songs.length > 0 && onImportAll(setlist)}>
                Importar Todas
              </Button>
              <IconButton
                icon={open ? 'expand_less' : 'expand_more'}
                label={open ? 'Recolher' : 'Expandir'}
                aria-expanded={open}
                onClick={() => setExpanded(open ? null : setlist.id)}
              />
            </div>
            {open &&
              (setlist.songs.length === 0 ? (
                <p className="pt-3 text-sm text-white/50">Este repertório não tem músicas.</p>
              ) : (
                <ul className="mt-2 flex flex-col gap-1">
                  {setlist.songs.map((entry, index) => (
                    <li key={`${String(entry.id)}-${index}`} className="flex items-center gap-2 rounded-lg px-2 py-1 hover:bg-white/5">
                      <span className="min-w-0 flex-1">
                        <span className="block truncate text-sm">
                          {entry.title}
                          {entry.isEdited && <span className="ml-1 text-xs text-white/50">(editada)</span>}
                        </span>
                        <span className="block truncate text-xs text-white/50">{entry.artist}</span>
                      </span>
                      <Button variant="ghost" onClick={() => onImport(entry)}>
                        Importar
                      </Button>
                    </li>
                  ))}
                </ul>
              ))}
          </li>
        );
      })}
    </ul>
  );
}
