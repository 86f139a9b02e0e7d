// The "Louvor" tab: the song count with "Compartilhar Programação" and "Salvar como Setlist",
// then the schedule's songs, dragged into a new order by their handles with the mouse or the
// keyboard. Bible passages and media are not listed here; the reorder keeps them in their
// places in the service.
import { useState } from 'react';
import { IconButton } from '../../lib/ui/IconButton';
import { NoticeDialog } from '../../lib/ui/NoticeDialog';
import { SortableList } from '../../lib/ui/SortableList';
import type { ItemId, ScheduleItem } from '../../model/records';
import { isSongItem, sameItemId } from '../control/liveWorld';
import { copyForOperator } from '../copyForOperator';
import { listCount, sharedSongList } from './sidebarTexts';
import { SONG_DRAG_INSTRUCTIONS, songDragAnnouncements } from './songDragTexts';
import { SongRow } from './SongRow';

export interface SongListProps {
  items: readonly ScheduleItem[];
  selectedId: ItemId | null;
  onSelect: (id: ItemId) => void;
  onReorder: (movedId: string, targetId: string) => void;
  onDuplicate: (id: ItemId) => void;
  onDelete: (item: ScheduleItem) => void;
  /** Absent until the lyrics editor exists. */
  onEditLyrics?: (id: ItemId) => void;
  /** Opens the setlist editor on the schedule's songs; the button is hidden without it. */
  onSaveAsSetlist?: () => void;
}

export function SongList({ items, selectedId, onSelect, onReorder, onDuplicate, onDelete, onEditLyrics, onSaveAsSetlist }: SongListProps) {
  const songs = items.filter(isSongItem);
  const [copied, setCopied] = useState(false);
  const announcements = songDragAnnouncements((id) => songs.find((song) => sameItemId(song.id, id))?.title ?? '');

  const share = () => {
    void copyForOperator(sharedSongList(items)).then((done) => done && setCopied(true));
  };

  return (
    <div className="flex h-full min-h-0 flex-col gap-2">
      <div className="flex items-center gap-1 px-1">
        <h3 className="flex-1 text-[11px] font-bold tracking-wide text-white/50">{`LOUVORES • ${listCount(songs.length)} MÚSICAS`}</h3>
        <IconButton icon="share" label="Compartilhar Programação" onClick={share} />
        {onSaveAsSetlist && songs.length > 0 && <IconButton icon="playlist_add" label="Salvar como Setlist" onClick={onSaveAsSetlist} />}
      </div>
      {songs.length === 0 ? (
        <p className="px-2 py-6 text-center text-sm text-white/40">Sua setlist está vazia</p>
      ) : (
        <SortableList ids={songs.map((song) => String(song.id))} onMove={onReorder} announcements={announcements} instructions={SONG_DRAG_INSTRUCTIONS}>
          <ul className="flex min-h-0 flex-1 flex-col gap-1 overflow-y-auto" aria-label="Músicas da programação">
            {songs.map((song) => (
              <SongRow
                key={String(song.id)}
                song={song}
                selected={sameItemId(song.id, selectedId)}
                onSelect={() => onSelect(song.id)}
                onDuplicate={() => onDuplicate(song.id)}
                onEditLyrics={onEditLyrics && (() => onEditLyrics(song.id))}
                onDelete={() => onDelete(song)}
              />
            ))}
          </ul>
        </SortableList>
      )}
      <NoticeDialog
        open={copied}
        onClose={() => setCopied(false)}
        title="REPERTÓRIO COPIADO"
        message="A lista de músicas da programação foi copiada para a sua área de transferência com sucesso!"
      />
    </div>
  );
}
