// One song of the "Louvor" tab: a click selects it (the air stays), the handle drags it, the
// menu duplicates, edits or deletes it. The menu opens to the right of its button and flips to
// the left where the window ends.
import { CSS } from '@dnd-kit/utilities';
import { Icon } from '../../lib/ui/Icon';
import { IconButton } from '../../lib/ui/IconButton';
import { Menu, type MenuItem } from '../../lib/ui/Menu';
import { useSortableRow } from '../../lib/ui/SortableList';
import type { ScheduleItem } from '../../model/records';
import { ROW_BUTTON_CLASS, rowClass } from './rowStyle';
import { SONG_ROLE_DESCRIPTION } from './songDragTexts';

export interface SongRowProps {
  song: ScheduleItem;
  /** Where the row sits in its virtual list. */
  top: number;
  selected: boolean;
  onSelect: () => void;
  onDuplicate: () => void;
  /** Absent until the lyrics editor exists: its entry is left out. */
  onEditLyrics?: () => void;
  onDelete: () => void;
}

export function SongRow({ song, top, selected, onSelect, onDuplicate, onEditLyrics, onDelete }: SongRowProps) {
  const { sortable, handle } = useSortableRow(String(song.id), SONG_ROLE_DESCRIPTION);
  const { setNodeRef, transform, transition, isDragging } = sortable;
  const edited = 'isEdited' in song && song.isEdited;
  const menu: MenuItem[] = [
    { label: 'Duplicar', icon: 'content_copy', onSelect: onDuplicate },
    ...(onEditLyrics ? [{ label: 'Editar Letra', icon: 'edit', onSelect: onEditLyrics }] : []),
    { label: 'Deletar da Lista', icon: 'delete', danger: true, onSelect: onDelete },
  ];
  return (
    <li
      ref={setNodeRef}
      data-testid="song-row"
      data-item-id={String(song.id)}
      aria-current={selected || undefined}
      style={{ top, transform: CSS.Translate.toString(transform), transition }}
      className={`absolute inset-x-0 ${rowClass(selected)} ${isDragging ? 'z-10 bg-surface-raised opacity-90 shadow-xl' : ''}`}
    >
      <button type="button" onClick={onSelect} className={ROW_BUTTON_CLASS}>
        <span className={`flex size-8 shrink-0 items-center justify-center rounded-md ${selected ? 'bg-accent text-white' : 'bg-surface-raised text-white/50'}`}>
          <Icon name="music_note" size={18} />
        </span>
        <span className="min-w-0 flex-1">
          <span className="flex min-w-0 items-baseline gap-1 text-sm font-semibold">
            <span className="truncate">{song.title}</span>
            {edited && <span className="shrink-0 text-xs font-normal text-white/40">(editada)</span>}
          </span>
          {song.artist && <span className="block truncate text-xs text-white/50">{song.artist}</span>}
        </span>
      </button>
      {handle}
      <Menu side="right" trigger={<IconButton icon="more_vert" label="Opções da música" />} items={menu} />
    </li>
  );
}
