// The centre panel while the "Mídia" tab browses: the selected folder's header, search and
// filters, and its folders and files as cards. Deleting asks first; "Projetar agora" puts the
// file on the air through the live control.
import { useEffect, useMemo, useRef, useState } from 'react';
import { Button } from '../../lib/ui/Button';
import { ConfirmDialog } from '../../lib/ui/ConfirmDialog';
import { Icon } from '../../lib/ui/Icon';
import { IconButton } from '../../lib/ui/IconButton';
import { TextField } from '../../lib/ui/TextField';
import { useLive, useLiveActions } from '../../live/control/useLive';
import type { MediaFileEntry, MediaListing } from '../../model/media';
import { isMediaSlide } from '../../model/slideValue';
import { showMessage } from '../../platform/dialogs';
import { MediaGrid } from './MediaGrid';
import { useMediaLibrary } from './MediaLibraryProvider';
import { deleteFileMessage, emptyFolderText, visibleFiles, type MediaFilter } from './mediaTexts';

const PLACEHOLDER_CARDS = 8;

/** The address of the media slide on the air, or null. */
function useProjectedMedia(): { url: string; fullPath?: string } | null {
  const slide = useLive((s) => s.derived.projectedDisplay?.slides?.[s.live.projectedSlide]);
  return isMediaSlide(slide) ? slide : null;
}

function useListing(folder: string, reloads: number) {
  const { media } = useMediaLibrary();
  // A listing read ahead shows in the tab's first frame; only a read from disk shows placeholders.
  const [listing, setListing] = useState<MediaListing | null>(() => media.cachedListing(folder));
  const readAt = useRef(reloads);
  useEffect(() => {
    let live = true;
    // A new reload count forces a read from disk; a new folder reads from the cache.
    const force = reloads !== readAt.current;
    readAt.current = reloads;
    setListing(force ? null : media.cachedListing(folder));
    void media.list(folder, force).then((next) => live && setListing(next));
    return () => void (live = false);
  }, [media, folder, reloads]);
  return listing;
}

export function MediaBrowser() {
  const { media, folder, selectFolder, reloads, reloadBrowser } = useMediaLibrary();
  const live = useLiveActions();
  const listing = useListing(folder, reloads);
  const projected = useProjectedMedia();
  const [search, setSearch] = useState('');
  const [filter, setFilter] = useState<MediaFilter>('all');
  const [deleting, setDeleting] = useState<MediaFileEntry | null>(null);
  const files = useMemo(() => (listing ? visibleFiles(listing.files, search, filter) : []), [listing, search, filter]);
  const isOnAir = (file: MediaFileEntry) =>
    projected !== null && [projected.url, projected.fullPath].some((address) => address && (address === file.url || address === file.fullPath));

  const confirmDelete = async (file: MediaFileEntry) => {
    setDeleting(null);
    if (await media.deleteEntry(file.fullPath)) reloadBrowser();
    else await showMessage('Não foi possível excluir o arquivo.', { kind: 'error' });
  };

  const filters: Array<[MediaFilter, string]> = [
    ['all', `Todas (${listing?.files.length ?? 0})`],
    ['image', 'Imagens'],
    ['video', 'Vídeos'],
  ];

  return (
    <section data-testid="media-browser" className="flex min-w-0 flex-1 flex-col">
      <header className="flex flex-wrap items-center gap-3 border-b border-line px-4 py-3">
        <h2 className="flex min-w-0 items-center gap-2 text-sm font-bold">
          <Icon name="folder" size={20} className="text-accent" />
          <span className="truncate" data-testid="media-browser-path">
            midia/ {folder && `> ${folder}`}
          </span>
        </h2>
        {folder && (
          <Button variant="ghost" className="h-8 px-2 text-xs" onClick={() => selectFolder('')}>
            Voltar à Raiz
          </Button>
        )}
        <IconButton icon="refresh" label="Atualizar imagens e vídeos da pasta" onClick={reloadBrowser} />
        <div className="ml-auto w-56">
          <TextField label="Buscar mídias" hideLabel placeholder="Buscar mídias..." value={search} onChange={(event) => setSearch(event.currentTarget.value)} />
        </div>
        <div role="group" aria-label="Filtrar mídias" className="flex gap-1">
          {filters.map(([value, label]) => (
            <Button key={value} variant={filter === value ? 'primary' : 'ghost'} aria-pressed={filter === value} className="h-8 px-3 text-xs" onClick={() => setFilter(value)}>
              {label}
            </Button>
          ))}
        </div>
      </header>
      {listing === null ? (
        <div data-testid="media-loading" className="grid grid-cols-4 gap-4 p-4">
          {Array.from({ length: PLACEHOLDER_CARDS }, (_, index) => (
            <div key={index} className="aspect-video animate-pulse rounded-xl bg-white/5" />
          ))}
        </div>
      ) : listing.folders.length === 0 && files.length === 0 ? (
        <div data-testid="media-empty" className="flex flex-1 flex-col items-center justify-center gap-3 p-8 text-center">
          <Icon name="perm_media" size={40} className="text-white/30" />
          <p className="text-sm font-semibold">{emptyFolderText(folder)}</p>
          <p className="max-w-[460px] text-xs text-white/50">
            Coloque imagens (.png, .jpg) ou vídeos (.mp4) dentro da pasta Documentos/HinovaPro/midia/ para usar na projeção.
          </p>
        </div>
      ) : (
        <MediaGrid
          folders={listing.folders}
          files={files}
          isOnAir={isOnAir}
          onOpenFolder={(entry) => selectFolder(entry.relativePath)}
          onProject={(file) => live.projectMediaFile(file)}
          onDelete={setDeleting}
        />
      )}
      <ConfirmDialog
        open={deleting !== null}
        title="Excluir arquivo"
        message={deleting ? deleteFileMessage(deleting.name) : ''}
        confirmLabel="Excluir"
        onCancel={() => setDeleting(null)}
        onConfirm={() => deleting && void confirmDelete(deleting)}
      />
    </section>
  );
}
