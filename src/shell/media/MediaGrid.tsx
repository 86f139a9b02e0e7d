// The browser's grid: one to four columns by the panel's width, folders first, then files. Only
// the rows in view are mounted, so a folder of hundreds of clips mounts a screenful of cards
// (and asks for a screenful of poster frames).
import { useVirtualizer } from '@tanstack/react-virtual';
import { useEffect, useRef } from 'react';
import type { MediaFileEntry, MediaFolderEntry } from '../../model/media';
import { useElementWidth } from '../../live/slideViews/useElementWidth';
import { FileCard, FolderCard } from './MediaCard';

const PADDING = 16;
const GAP = 16;
const MIN_CARD_WIDTH = 220;
const MAX_COLUMNS = 4;
/** The name and button row under a card's 16:9 preview. */
const FOOTER = 44;

export const gridColumnsFor = (width: number) => Math.min(MAX_COLUMNS, Math.max(1, Math.floor((width - 2 * PADDING + GAP) / (MIN_CARD_WIDTH + GAP))));

export interface MediaGridProps {
  folders: MediaFolderEntry[];
  files: MediaFileEntry[];
  isOnAir: (file: MediaFileEntry) => boolean;
  onOpenFolder: (folder: MediaFolderEntry) => void;
  onProject: (file: MediaFileEntry) => void;
  onDelete: (file: MediaFileEntry) => void;
}

export function MediaGrid({ folders, files, isOnAir, onOpenFolder, onProject, onDelete }: MediaGridProps) {
  const scroller = useRef<HTMLDivElement>(null);
  const width = useElementWidth(scroller);
  const columns = gridColumnsFor(width);
  const cellWidth = Math.max(40, (width - 2 * PADDING - (columns - 1) * GAP) / columns);
  const cellHeight = Math.round((cellWidth * 9) / 16) + FOOTER;
  const count = folders.length + files.length;
  const virtualizer = useVirtualizer({
    count: Math.ceil(count / columns),
    useFlushSync: false,
    getScrollElement: () => scroller.current,
    estimateSize: () => cellHeight + GAP,
    paddingStart: PADDING,
    paddingEnd: PADDING,
    overscan: 1,
  });
  useEffect(() => virtualizer.measure(), [virtualizer, cellHeight]);

  const cell = (index: number) => {
    if (index < folders.length) {
      const folder = folders[index];
      return <FolderCard key={`d:${folder.relativePath}`} folder={folder} onOpen={() => onOpenFolder(folder)} />;
    }
    const file = files[index - folders.length];
    return <FileCard key={`f:${file.relativePath}`} file={file} onAir={isOnAir(file)} onProject={() => onProject(file)} onDelete={() => onDelete(file)} />;
  };

  return (
    <div ref={scroller} data-testid="media-grid" className="min-h-0 flex-1 overflow-y-auto">
      <div className="relative w-full" style={{ height: virtualizer.getTotalSize() }}>
        {width > 0 &&
          virtualizer.getVirtualItems().map((row) => (
            <div key={row.index} className="absolute flex" style={{ top: row.start, left: PADDING, gap: GAP, height: cellHeight }}>
              {Array.from({ length: columns }, (_, column) => row.index * columns + column)
                .filter((index) => index < count)
                .map((index) => (
                  <div key={index} style={{ width: cellWidth }}>
                    {cell(index)}
                  </div>
                ))}
            </div>
          ))}
      </div>
    </div>
  );
}
