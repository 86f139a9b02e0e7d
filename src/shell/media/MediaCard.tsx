// One card of the media browser: a folder (a click opens it) or a file with its 16:9 preview,
// its extension, its name, "Projetar agora" and, on hover, the delete button. A file on the air
// has a green border and the badge "No Ar".
import { Button } from '../../lib/ui/Button';
import { Icon } from '../../lib/ui/Icon';
import { IconButton } from '../../lib/ui/IconButton';
import type { MediaFileEntry, MediaFolderEntry } from '../../model/media';
import { useMediaThumbnail } from '../../render/useMediaThumbnail';

export function FolderCard({ folder, onOpen }: { folder: MediaFolderEntry; onOpen: () => void }) {
  return (
    <button
      type="button"
      data-testid="media-folder-card"
      onClick={onOpen}
      className="flex h-full w-full flex-col items-center justify-center gap-1 rounded-xl border border-line bg-surface-raised/60 text-white/80 hover:border-accent/60"
    >
      <Icon name="folder" size={40} className="text-accent" />
      <span className="max-w-full truncate px-2 text-sm font-semibold">{folder.name}</span>
      <span className="text-[11px] text-white/40">Subpasta</span>
    </button>
  );
}

function Preview({ file }: { file: MediaFileEntry }) {
  const thumbnail = useMediaThumbnail(file.url, file.type);
  if (file.type === 'video') {
    // No bytes of the clip are fetched for the card itself: the poster comes from the shared queue.
    return <video src={file.url} poster={thumbnail ?? undefined} preload="none" muted playsInline className="size-full bg-black object-cover" />;
  }
  // Fetched as the thumbnail's own drawing fetches it, so both share one download.
  return thumbnail && <img src={thumbnail} alt="" crossOrigin="anonymous" draggable={false} loading="lazy" decoding="async" className="size-full object-cover" />;
}

export interface FileCardProps {
  file: MediaFileEntry;
  onAir: boolean;
  onProject: () => void;
  onDelete: () => void;
}

export function FileCard({ file, onAir, onProject, onDelete }: FileCardProps) {
  return (
    <article
      data-testid="media-file-card"
      data-name={file.name}
      data-on-air={onAir || undefined}
      className={`group flex h-full flex-col overflow-hidden rounded-xl border bg-surface-raised/60 ${onAir ? 'border-emerald-500 ring-1 ring-emerald-500' : 'border-line'}`}
    >
      <div className="relative aspect-video w-full overflow-hidden bg-black">
        <Preview file={file} />
        <span className="absolute top-2 left-2 rounded bg-black/70 px-1.5 py-0.5 text-[10px] font-bold text-white/85 uppercase">{file.ext.slice(1)}</span>
        {onAir && <span className="absolute top-2 right-2 rounded bg-emerald-500 px-1.5 py-0.5 text-[10px] font-bold text-white">No Ar</span>}
        <IconButton
          icon="delete"
          label="Excluir arquivo da pasta midia/"
          // The system's own hint: a tooltip component on every card of a long grid costs at each scroll.
          tooltip={false}
          title="Excluir arquivo da pasta midia/"
          onClick={onDelete}
          className="absolute right-2 bottom-2 bg-black/70 opacity-0 group-focus-within:opacity-100 group-hover:opacity-100"
        />
      </div>
      <div className="flex min-h-0 items-center gap-2 p-2">
        <span className="min-w-0 flex-1 truncate text-xs font-semibold text-white/85" title={file.name}>
          {file.name}
        </span>
        <Button
          variant={onAir ? 'primary' : 'secondary'}
          icon={onAir ? 'cast_connected' : 'cast'}
          className="h-7 px-2 text-xs"
          title={onAir ? 'Esta mídia está sendo projetada' : 'Projetar esta mídia agora'}
          onClick={onProject}
        >
          {onAir ? 'Projetando' : 'Projetar agora'}
        </Button>
      </div>
    </article>
  );
}
