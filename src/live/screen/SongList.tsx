// The "Louvor" tab: the song count with "Compartilhar Programação" and "Salvar como Setlist",
// then the schedule's songs, dragged into a new order by their handles with the mouse or the
// keyboard. Bible passages and media are not listed here; the reorder keeps them in their
// places in the service. Only the rows in view are mounted: a schedule of a thousand songs
// (an imported file) would otherwise hold the window for seconds mounting rows, handles and
// menus nobody sees.
import { useVirtualizer } from '@tanstack/react-virtual';
import { useEffect, useRef, useState } from 'react';
import { IconButton } from '../../lib/ui/IconButton';
import { NoticeDialog } from '../../lib/ui/NoticeDialog';
import { SortableList } from '../../lib/ui/SortableList';
import type { ItemId, ScheduleItem } from '../../model/records';
import { isSongItem, sameItemId } from '../control/liveWorld';
import { copyForOperator } from '../copyForOperator';
import { listCount, sharedSongList } from './sidebarTexts';
import { SONG_DRAG_INSTRUCTIONS, songDragAnnouncements } from './songDragTexts';
import { SongRow } from './SongRow';

/** A row's height and the gap under it. */
const ROW_STEP = 54;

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
  const scroller = useRef<HTMLDivElement>(null);
  const virtualizer = useVirtualizer({
    count: songs.length,
    useFlushSync: false,
    getScrollElement: () => scroller.current,
    estimateSize: () => ROW_STEP,
    overscan: 6,
    initialRect: { width: 280, height: 12 * ROW_STEP },
  });
  const selectedIndex = songs.findIndex((song) => sameItemId(song.id, selectedId));
  // A selection moved by keys or the remote may be far below: its row is brought into view.
  useEffect(() => {
    if (selectedIndex >= 0) virtualizer.scrollToIndex(selectedIndex, { align: 'auto' });
  }, [selectedIndex, virtualizer]);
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
          <div ref={scroller} className="min-h-0 flex-1 overflow-y-auto">
            <ul className="relative w-full" style={{ height: virtualizer.getTotalSize() }} aria-label="Músicas da programação">
              {virtualizer.getVirtualItems().map((row) => {
                const song = songs[row.index];
                return (
                  <SongRow
                    key={String(song.id)}
                    song={song}
                    top={row.start}
                    selected={row.index === selectedIndex}
                    onSelect={() => onSelect(song.id)}
                    onDuplicate={() => onDuplicate(song.id)}
                    onEditLyrics={onEditLyrics && (() => onEditLyrics(song.id))}
                    onDelete={() => onDelete(song)}
                  />
                );
              })}
            </ul>
          </div>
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
