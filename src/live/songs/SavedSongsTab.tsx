// "Salvas": the library's songs under a filter, each with "Editar Letra" (when the editor is
// there), "Excluir da Biblioteca" and "ADICIONAR". Only the rows in view are drawn, so typing in
// the filter stays quick with thousands of songs; the rows' hints are the browser's own titles,
// as a tooltip component per row would be mounted again at every key.
import { useVirtualizer } from '@tanstack/react-virtual';
import { useMemo, useRef, useState } from 'react';
import { Button } from '../../lib/ui/Button';
import { IconButton } from '../../lib/ui/IconButton';
import { TextField } from '../../lib/ui/TextField';
import type { Song } from '../../model/records';
import { filterSavedSongs, indexSavedSongs } from './savedSongs';

const ROW_HEIGHT = 52;

export interface SavedSongsTabProps {
  songs: readonly Song[];
  onAdd: (song: Song) => void;
  onDelete: (song: Song) => void;
  onEditLyrics?: (song: Song) => void;
}

export function SavedSongsTab({ songs, onAdd, onDelete, onEditLyrics }: SavedSongsTabProps) {
  const [filter, setFilter] = useState('');
  const index = useMemo(() => indexSavedSongs(songs), [songs]);
  const shown = useMemo(() => filterSavedSongs(index, filter), [index, filter]);
  const scroller = useRef<HTMLDivElement>(null);
  const virtualizer = useVirtualizer({
    count: shown.length,
    useFlushSync: false,
    getScrollElement: () => scroller.current,
    estimateSize: () => ROW_HEIGHT,
    overscan: 6,
    initialRect: { width: 600, height: 8 * ROW_HEIGHT },
  });

  return (
    <div className="flex flex-col gap-3">
      <TextField
        label="Pesquisar nas músicas salvas"
        hideLabel
        autoFocus
        placeholder="Pesquisar nas músicas salvas..."
        value={filter}
        onChange={(event) => setFilter(event.target.value)}
      />
      {shown.length === 0 ? (
        <p className="py-6 text-center text-sm text-white/50">Nenhuma música salva encontrada.</p>
      ) : (
        <div ref={scroller} className="h-[min(420px,50vh)] overflow-y-auto">
          <ul aria-label="Músicas salvas" className="relative w-full" style={{ height: virtualizer.getTotalSize() }}>
            {virtualizer.getVirtualItems().map((row) => {
              const song = shown[row.index];
              return (
                <li key={String(song.id)} className="absolute inset-x-0 flex items-center gap-2 rounded-lg px-3 hover:bg-white/5" style={{ top: row.start, height: ROW_HEIGHT }}>
                  <span className="min-w-0 flex-1">
                    <span className="block truncate text-sm font-semibold">
                      {song.title}
                      {song.isEdited && <span className="ml-1 text-xs font-normal text-white/50">(editada)</span>}
                    </span>
                    <span className="block truncate text-xs text-white/50">{song.artist}</span>
                  </span>
                  {onEditLyrics && <IconButton icon="edit" label="Editar Letra" tooltip={false} title="Editar Letra" onClick={() => onEditLyrics(song)} />}
                  <IconButton icon="delete" label="Excluir da Biblioteca" tooltip={false} title="Excluir da Biblioteca" onClick={() => onDelete(song)} />
                  <Button variant="primary" onClick={() => onAdd(song)}>
                    ADICIONAR
                  </Button>
                </li>
              );
            })}
          </ul>
        </div>
      )}
    </div>
  );
}
