// The editor's songs step: on the left the chosen songs in their order (drag or keyboard), on
// the right "Buscar Letras", which searches the lyrics service on Enter. A chosen result joins
// the list once and the recent songs.
import { CSS } from '@dnd-kit/utilities';
import { useEffect, useRef } from 'react';
import type { LyricsRecord } from '../../data/lyrics/lyricsRecord';
import { IconButton } from '../../lib/ui/IconButton';
import { SortableList, useSortableRow } from '../../lib/ui/SortableList';
import { TextField } from '../../lib/ui/TextField';
import type { SetlistEntry } from '../../model/records';
import { SONG_DRAG_INSTRUCTIONS, SONG_ROLE_DESCRIPTION, songDragAnnouncements } from '../screen/songDragTexts';
import { YEAR_NOT_GIVEN } from '../songs/songRecords';
import { useSongsActions } from '../songs/useSongs';
import { useWebSearch } from '../songs/useWebSearch';
import type { WebSearchRules } from '../songs/webSearch';
import { useLibraryActions } from '../useWorkingSet';
import { SEARCH_RESULTS_SHOWN, entryFromSearch, movedEntry, withEntry } from './setlistDraft';

const FOCUS_DELAY_MS = 100;

export function SongsStep({ songs, onChange }: { songs: SetlistEntry[]; onChange: (songs: SetlistEntry[]) => void }) {
  const library = useLibraryActions();
  const choose = (record: LyricsRecord) => {
    const entry = entryFromSearch(record);
    if (!entry) return;
    onChange(withEntry(songs, entry));
    library.useRecent({ ...entry, slides: [], year: YEAR_NOT_GIVEN, composer: entry.artist });
  };
  const titleOf = (id: unknown) => songs.find((song) => String(song.id) === String(id))?.title ?? '';

  return (
    <div className="grid h-full min-h-0 grid-cols-2 gap-4">
      <section className="flex min-h-0 flex-col gap-2">
        <h3 className="text-sm font-bold">{`Músicas Selecionadas (${songs.length})`}</h3>
        {songs.length === 0 ? (
          <p className="py-8 text-center text-sm text-white/50">Pesquise e adicione músicas ao lado</p>
        ) : (
          <SortableList
            ids={songs.map((song) => String(song.id))}
            onMove={(moved, target) => onChange(movedEntry(songs, moved, target))}
            announcements={songDragAnnouncements(titleOf)}
            instructions={SONG_DRAG_INSTRUCTIONS}
          >
            <ol className="flex min-h-0 flex-col gap-1 overflow-y-auto" aria-label="Músicas Selecionadas">
              {songs.map((song, index) => (
                <ChosenRow key={String(song.id)} song={song} position={index + 1} onRemove={() => onChange(songs.filter((other) => other !== song))} />
              ))}
            </ol>
          </SortableList>
        )}
      </section>
      <LyricsSearch onChoose={choose} />
    </div>
  );
}

function ChosenRow({ song, position, onRemove }: { song: SetlistEntry; position: number; onRemove: () => void }) {
  const { sortable, handle } = useSortableRow(String(song.id), SONG_ROLE_DESCRIPTION);
  return (
    <li
      ref={sortable.setNodeRef}
      data-testid="setlist-entry"
      style={{ transform: CSS.Translate.toString(sortable.transform), transition: sortable.transition }}
      className={`flex items-center gap-2 rounded-lg px-2 py-1.5 ${sortable.isDragging ? 'relative z-10 bg-surface-raised shadow-xl' : 'hover:bg-white/5'}`}
    >
      {handle}
      <span className="w-5 shrink-0 text-right text-xs text-white/40">{position}</span>
      <span className="min-w-0 flex-1">
        <span className="block truncate text-sm font-semibold">{song.title}</span>
        <span className="block truncate text-xs text-white/50">{song.artist}</span>
      </span>
      <IconButton icon="close" label="Remover" onClick={onRemove} />
    </li>
  );
}

// Enter searches; every result is listed, lyrics or not, up to the first 15.
const EDITOR_SEARCH_RULES: WebSearchRules = {
  searchWhileTyping: false,
  shown: (records) => records.slice(0, SEARCH_RESULTS_SHOWN),
  onError: (error) => console.error('Erro na busca:', error),
};

function LyricsSearch({ onChoose }: { onChoose: (record: LyricsRecord) => void }) {
  const { searchLyrics } = useSongsActions();
  const { view, type, submit } = useWebSearch(searchLyrics, EDITOR_SEARCH_RULES);
  const field = useRef<HTMLInputElement>(null);

  useEffect(() => {
    // The dialog's own focus lands first; the field takes it once the step has settled.
    const timer = setTimeout(() => field.current?.focus(), FOCUS_DELAY_MS);
    return () => clearTimeout(timer);
  }, []);

  const pick = (record: LyricsRecord) => {
    onChoose(record);
    type('');
  };

  return (
    <section className="flex min-h-0 flex-col gap-2">
      <h3 className="text-sm font-bold">Buscar Letras</h3>
      <TextField
        ref={field}
        label="Título ou Artista..."
        hideLabel
        placeholder="Título ou Artista..."
        value={view.query}
        onChange={(event) => type(event.target.value)}
        onKeyDown={(event) => {
          if (event.key === 'Enter') {
            event.preventDefault();
            submit();
          }
        }}
      />
      {view.loading ? (
        <p className="py-6 text-center text-sm text-white/50">Buscando...</p>
      ) : view.results.length > 0 ? (
        <ul className="flex min-h-0 flex-col gap-1 overflow-y-auto" aria-label="Resultados da busca">
          {view.results.map((record, index) => (
            <li key={`${record.id ?? 'sem-id'}-${index}`}>
              <button
                type="button"
                onClick={() => pick(record)}
                className="w-full rounded-lg px-3 py-2 text-left outline-none hover:bg-white/5 focus-visible:ring-2 focus-visible:ring-accent/70"
              >
                <span className="block truncate text-sm font-semibold">{record.trackName}</span>
                <span className="block truncate text-xs text-white/50">{record.artistName}</span>
              </button>
            </li>
          ))}
        </ul>
      ) : view.query.trim() !== '' ? (
        <p className="py-6 text-center text-sm text-white/50">Nenhuma música encontrada</p>
      ) : (
        <p className="py-6 text-center text-sm text-white/50">
          Pesquise músicas para
          <br />
          adicionar ao repertório
        </p>
      )}
    </section>
  );
}
