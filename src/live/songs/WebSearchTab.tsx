// "Na Web": the search box, its state line and the results with plain lyrics, each imported with
// "IMPORTAR LETRA". The search's rules live in webSearch.ts; this draws them. Service texts are
// React text nodes only, never HTML.
import type { FormEvent } from 'react';
import { Badge } from '../../lib/ui/Badge';
import { Button } from '../../lib/ui/Button';
import { TextField } from '../../lib/ui/TextField';
import type { LyricsRecord } from '../../data/lyrics/lyricsRecord';
import { useWebSearch } from './useWebSearch';
import { PROMPT_TEXT, SEARCHING_TEXT, WEB_TAB_RULES, type SearchLyrics } from './webSearch';

export interface WebSearchTabProps {
  search: SearchLyrics;
  onImport: (record: LyricsRecord) => void;
}

export function WebSearchTab({ search, onImport }: WebSearchTabProps) {
  const box = useWebSearch(search, WEB_TAB_RULES);
  const { view } = box;

  const submit = (event: FormEvent) => {
    event.preventDefault();
    box.submit();
  };
  const status = view.loading ? SEARCHING_TEXT : view.message ?? (view.query.trim() === '' && view.results.length === 0 ? PROMPT_TEXT : null);

  return (
    <div className="flex flex-col gap-3">
      <form className="flex items-end gap-2" onSubmit={submit} role="search">
        <TextField
          label="Pesquisar na web"
          hideLabel
          autoFocus
          className="flex-1"
          placeholder="Pesquisar na web (título, artista ou letra)..."
          value={view.query}
          onChange={(event) => box.type(event.target.value)}
        />
        <Button type="submit" variant="primary" icon="search" disabled={view.loading || view.query.trim() === ''}>
          BUSCAR
        </Button>
      </form>
      {status && (
        <p role="status" className="py-6 text-center text-sm text-white/50">
          {status}
        </p>
      )}
      <ul className="flex flex-col gap-1" aria-label="Resultados da busca">
        {view.results.map((record, index) => (
          <li key={`${record.id ?? 'sem-id'}-${index}`}>
            <button
              type="button"
              onClick={() => onImport(record)}
              className="flex w-full items-center gap-3 rounded-lg px-3 py-2 text-left hover:bg-white/5 focus-visible:ring-2 focus-visible:ring-accent/70 outline-none"
            >
              <span className="min-w-0 flex-1">
                <span className="block truncate text-sm font-semibold">{record.trackName}</span>
                <span className="block truncate text-xs text-white/50">
                  {record.artistName}
                  {record.albumName ? ` • ${record.albumName}` : ''}
                </span>
              </span>
              <Badge tone="accent">IMPORTAR LETRA</Badge>
            </button>
          </li>
        ))}
      </ul>
    </div>
  );
}
