// The gallery's grid: the filters, the search, "Novo Tema", the "Criar Novo Modelo" tile and one
// card per theme the filter and search keep.
import { useState } from 'react';
import { Button } from '../../lib/ui/Button';
import { Icon } from '../../lib/ui/Icon';
import { TextField } from '../../lib/ui/TextField';
import type { SavedThemeEntry } from '../../render/builtinThemes';
import { galleryFilters, visibleEntries, type GalleryFilter } from '../../render/themeGallery';
import { ThemeCard } from './ThemeCard';

export interface ThemeGridProps {
  entries: readonly SavedThemeEntry[];
  onNewTheme: () => void;
  onEditTheme: (entry: SavedThemeEntry) => void;
  /** "Música"; absent without a selected song or item. */
  onApplyToSong?: (entry: SavedThemeEntry) => void;
  onApplyToSchedule: (entry: SavedThemeEntry) => void;
  onDelete: (entry: SavedThemeEntry) => void;
}

export function ThemeGrid({ entries, onNewTheme, onEditTheme, onApplyToSong, onApplyToSchedule, onDelete }: ThemeGridProps) {
  const [filter, setFilter] = useState<GalleryFilter>('all');
  const [search, setSearch] = useState('');
  return (
    <>
      <div className="mb-4 flex flex-wrap items-center gap-2">
        <div role="group" aria-label="Filtrar temas" className="flex gap-1">
          {galleryFilters(entries).map((choice) => (
            <Button key={choice.filter} variant={filter === choice.filter ? 'primary' : 'ghost'} aria-pressed={filter === choice.filter}
              onClick={() => setFilter(choice.filter)}>
              {choice.label}
            </Button>
          ))}
        </div>
        <TextField label="Buscar tema" hideLabel placeholder="Buscar tema..." value={search} className="ml-auto w-64"
          onChange={(event) => setSearch(event.target.value)} />
        <Button icon="add" onClick={onNewTheme}>Novo Tema</Button>
      </div>
      <div className="grid grid-cols-[repeat(auto-fill,minmax(240px,1fr))] gap-4">
        <button type="button" onClick={onNewTheme}
          className="flex aspect-video flex-col items-center justify-center gap-1 rounded-xl border-2 border-dashed border-line text-white/70 hover:border-accent hover:text-white">
          <Icon name="add_circle" size={32} />
          <span className="text-sm font-semibold">Criar Novo Modelo</span>
          <span className="text-xs text-white/50">Personalize cores, tipografia e fundo</span>
        </button>
        {visibleEntries(entries, filter, search).map((entry) => (
          <ThemeCard
            key={entry.id}
            entry={entry}
            onApplyToSong={onApplyToSong && (() => onApplyToSong(entry))}
            onApplyToSchedule={() => onApplyToSchedule(entry)}
            onEdit={() => onEditTheme(entry)}
            onDelete={() => onDelete(entry)}
          />
        ))}
      </div>
    </>
  );
}
