// "Meus Temas e Modelos": the built-in and saved themes as cards, with filters, a search, the
// two ways to apply a theme (each closes the gallery) and the deletion of saved ones. The list
// comes from the saved-theme store, whose first use creates the file. "Novo Tema", "Criar Novo
// Modelo" and the cards' edit buttons belong to the theme editor and stay disabled until it
// plugs in through the optional props.
import { useCallback, useEffect, useState } from 'react';
import { Button } from '../../lib/ui/Button';
import { ConfirmDialog } from '../../lib/ui/ConfirmDialog';
import { Dialog } from '../../lib/ui/Dialog';
import { Icon } from '../../lib/ui/Icon';
import { NoticeBar, type Notice } from '../../lib/ui/NoticeBar';
import { TextField } from '../../lib/ui/TextField';
import type { SavedThemeEntry } from '../../render/builtinThemes';
import { galleryFilters, visibleEntries, type GalleryFilter } from '../../render/themeGallery';
import { savedThemes } from '../../render/themeStore';
import { useThemeOperations } from '../style/useThemeOperations';
import { useWorkingSet } from '../useWorkingSet';
import { ThemeCard } from './ThemeCard';

export interface ThemeGalleryDialogProps {
  onClose: () => void;
  /** Starts a new theme in the editor. */
  onNewTheme?: () => void;
  /** Opens a theme in the editor (a built-in as a copy). */
  onEditTheme?: (entry: SavedThemeEntry) => void;
}

const SUCCESS_NOTICE_MS = 3000;

const deleteMessage = (name: string) => `Deseja realmente excluir o tema "${name}"? Esta ação removerá o arquivo de tema permanentemente.`;

export function ThemeGalleryDialog({ onClose, onNewTheme, onEditTheme }: ThemeGalleryDialogProps) {
  const [entries, setEntries] = useState<SavedThemeEntry[]>([]);
  const [filter, setFilter] = useState<GalleryFilter>('all');
  const [search, setSearch] = useState('');
  const [notice, setNotice] = useState<Notice | null>(null);
  const [deleting, setDeleting] = useState<SavedThemeEntry | null>(null);
  const operations = useThemeOperations();
  const hasSelection = useWorkingSet((set) => set.selectedItemId !== null);

  const reload = useCallback(() => savedThemes().list().then(setEntries), []);
  useEffect(() => {
    void reload();
  }, [reload]);
  const closeNotice = useCallback(() => setNotice(null), []);

  const remove = async (entry: SavedThemeEntry) => {
    setDeleting(null);
    const removed = await savedThemes().delete(entry.id);
    await reload();
    setNotice(removed
      ? { text: `Tema "${entry.name}" removido com sucesso.`, success: true }
      : { text: `Não foi possível excluir o tema "${entry.name}" do arquivo local.`, success: false });
  };
  const apply = (operation: (theme: SavedThemeEntry['theme']) => void, entry: SavedThemeEntry) => {
    operation(entry.theme);
    onClose();
  };

  return (
    <Dialog open onClose={onClose} title="Meus Temas e Modelos" icon="palette" size="gallery" escapeRank="themes">
      <NoticeBar notice={notice} onClose={closeNotice} successMs={SUCCESS_NOTICE_MS} className="mb-3" />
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
        <Button icon="add" disabled={!onNewTheme} onClick={onNewTheme}>Novo Tema</Button>
      </div>
      <div className="grid grid-cols-[repeat(auto-fill,minmax(240px,1fr))] gap-4">
        <button type="button" disabled={!onNewTheme} onClick={onNewTheme}
          className="flex aspect-video flex-col items-center justify-center gap-1 rounded-xl border-2 border-dashed border-line text-white/70 hover:border-accent hover:text-white disabled:pointer-events-none disabled:opacity-40">
          <Icon name="add_circle" size={32} />
          <span className="text-sm font-semibold">Criar Novo Modelo</span>
          <span className="text-xs text-white/50">Personalize cores, tipografia e fundo</span>
        </button>
        {visibleEntries(entries, filter, search).map((entry) => (
          <ThemeCard
            key={entry.id}
            entry={entry}
            onApplyToSong={hasSelection ? () => apply(operations.applySavedToSong, entry) : undefined}
            onApplyToSchedule={() => apply(operations.applySavedToSchedule, entry)}
            onEdit={onEditTheme && (() => onEditTheme(entry))}
            onDelete={() => setDeleting(entry)}
          />
        ))}
      </div>
      <ConfirmDialog
        open={deleting !== null}
        title="Excluir Modelo de Tema"
        message={deleting ? deleteMessage(deleting.name) : ''}
        confirmLabel="EXCLUIR"
        onCancel={() => setDeleting(null)}
        onConfirm={() => deleting && void remove(deleting)}
      />
    </Dialog>
  );
}
