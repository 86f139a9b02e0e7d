// One theme of the gallery: its preview with the badge and, on hover or keyboard focus, the two
// ways to apply it; under it the name, the background kind with font and weight, the edit button
// and, for saved themes, the delete button. Names come from files and other devices: they are
// only ever rendered as text.
import { Badge } from '../../lib/ui/Badge';
import { Button } from '../../lib/ui/Button';
import { IconButton } from '../../lib/ui/IconButton';
import { Tooltip } from '../../lib/ui/Tooltip';
import type { SavedThemeEntry } from '../../render/builtinThemes';
import { cardSummary } from '../../render/themeGallery';
import { ThemePreview } from './ThemePreview';

export interface ThemeCardProps {
  entry: SavedThemeEntry;
  /** "Música"; disabled without a selected song or item. */
  onApplyToSong?: () => void;
  onApplyToSchedule: () => void;
  /** Opens the theme editor (a built-in as a copy). */
  onEdit: () => void;
  onDelete: () => void;
}

export function ThemeCard({ entry, onApplyToSong, onApplyToSchedule, onEdit, onDelete }: ThemeCardProps) {
  return (
    <article data-testid="theme-card" aria-label={entry.name} className="group flex flex-col overflow-hidden rounded-xl border border-line bg-surface-raised">
      <div className="relative">
        <ThemePreview theme={entry.theme} />
        <span className="absolute top-2 left-2">
          <Badge tone={entry.isBuiltIn ? 'neutral' : 'accent'}>{entry.isBuiltIn ? 'Pronto' : 'Meu tema'}</Badge>
        </span>
        <div className="absolute inset-0 flex items-center justify-center gap-2 bg-black/50 opacity-0 transition-opacity group-hover:opacity-100 focus-within:opacity-100">
          <Tooltip content="Aplicar este tema à música selecionada">
            <Button variant="secondary" icon="music_note" disabled={!onApplyToSong} onClick={onApplyToSong}>Música</Button>
          </Tooltip>
          <Tooltip content="Aplicar este tema a toda a programação">
            <Button variant="primary" icon="playlist_play" onClick={onApplyToSchedule}>Programação</Button>
          </Tooltip>
        </div>
      </div>
      <div className="flex items-start gap-1 px-3 py-2">
        <div className="min-w-0 flex-1">
          <h3 className="truncate text-sm font-semibold">{entry.name}</h3>
          <p className="truncate text-xs text-white/50">{cardSummary(entry.theme)}</p>
        </div>
        <IconButton icon="edit" label={entry.isBuiltIn ? 'Editar uma cópia' : 'Editar tema'} onClick={onEdit} />
        {!entry.isBuiltIn && <IconButton icon="delete" label="Excluir tema" onClick={onDelete} className="hover:text-danger" />}
      </div>
    </article>
  );
}
