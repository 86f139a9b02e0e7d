// The "Mídia" tab of the background picker: the current picture or video with "Remover Fundo"
// and its opacity, then "Mídias Locais" of one kind: "Importar" and a tile per file of the media
// folder (all subfolders) and of the schedule. The list is read again each time the tab is shown
// and after an import; tiles draw small thumbnails and poster frames, never the files themselves.
import { useEffect, useState } from 'react';
import { Icon } from '../../lib/ui/Icon';
import { Tooltip } from '../../lib/ui/Tooltip';
import type { MediaFileEntry } from '../../model/media';
import type { BackgroundChoice, Theme } from '../../model/theme';
import type { AllMedia } from '../../platform/localMedia';
import { isVideoAddress } from '../backgroundSource';
import { importMedia, importScreen } from '../importMedia';
import { useMediaAddress } from '../useMediaAddress';
import { useMediaThumbnail } from '../useMediaThumbnail';
import { importFolderOf, MEDIA_FOLDER, pickerTiles, tileBackground, type PickerTile } from './pickerMedia';
import { usePickerLibrary } from './pickerMediaContext';
import { openingMediaKind, type MediaKind } from './pickerRules';
import { SegmentToggle } from './SegmentToggle';

const pickerImport = importScreen({ name: 'Mídia', extensions: ['png', 'jpg', 'jpeg', 'gif', 'webp', 'mp4', 'mov', 'webm'] }, 'Erro ao importar mídia no picker:');
const LOADING_TILES = 5;
const TILE = 'relative aspect-video overflow-hidden rounded-md border-2 outline-none focus-visible:ring-2 focus-visible:ring-accent/70';

export interface MediaTabProps {
  theme: Pick<Theme, 'backgroundImage' | 'backgroundImageOpacity'>;
  /** The schedule's media slides of each kind. */
  scheduleMedia: (kind: MediaKind) => PickerTile[];
  onChoice: (choice: BackgroundChoice) => void;
}

function CurrentBackground({ path, opacity, onChoice }: { path: string; opacity: number; onChoice: MediaTabProps['onChoice'] }) {
  const address = useMediaAddress(path);
  return (
    <div className="flex flex-col gap-2">
      <div className="group relative h-[140px] overflow-hidden rounded-lg bg-black">
        {isVideoAddress(path)
          ? <video src={address} muted loop autoPlay playsInline className="h-full w-full object-cover" />
          : <img src={address} alt="" className="h-full w-full object-cover" />}
        <button
          type="button"
          onClick={() => onChoice({ kind: 'removePicture' })}
          className="absolute inset-0 m-auto hidden h-8 w-fit items-center gap-1 rounded-md bg-black/75 px-3 text-xs font-semibold text-white group-hover:flex focus-visible:flex"
        >
          <Icon name="delete" size={16} />
          Remover Fundo
        </button>
      </div>
      <label className="flex flex-col gap-1 text-xs">
        <span className="flex justify-between font-semibold text-white/60">
          Opacidade da Imagem <span className="text-white">{Math.round(opacity * 100)}%</span>
        </span>
        <input
          type="range"
          aria-label="Opacidade da Imagem"
          min={0}
          max={1}
          step={0.01}
          value={opacity}
          onChange={(event) => onChoice({ kind: 'opacity', opacity: Number(event.target.value) })}
        />
      </label>
    </div>
  );
}

function MediaTileView({ tile, current, onChoose }: { tile: PickerTile; current: boolean; onChoose: () => void }) {
  const thumbnail = useMediaThumbnail(tile.url, tile.kind);
  return (
    <button type="button" title={tile.name} aria-pressed={current} onClick={onChoose} className={`${TILE} bg-ground ${current ? 'border-accent' : 'border-transparent hover:border-white/30'}`}>
      {thumbnail && <img src={thumbnail} alt="" loading="lazy" className="h-full w-full object-cover" />}
      {tile.kind === 'video' && <span className="absolute right-0.5 bottom-0.5 rounded bg-black/70 px-1 text-[8px] font-bold text-white">VÍDEO</span>}
    </button>
  );
}

/**
 * The library's files of the kind, read afresh for every showing (one reading holds both kinds,
 * so switching between "Imagens" and "Vídeos" reads nothing again); null while reading.
 */
function useLibraryFiles(kind: MediaKind, reads: number): MediaFileEntry[] | null {
  const library = usePickerLibrary();
  const [media, setMedia] = useState<{ reads: number; all: AllMedia } | null>(null);
  useEffect(() => {
    let live = true;
    if (!library) return setMedia({ reads, all: { images: [], videos: [] } });
    library.forgetListings();
    void library.allMedia().then((all) => live && setMedia({ reads, all }));
    return () => {
      live = false;
    };
  }, [library, reads]);
  if (!media || media.reads !== reads) return null;
  return kind === 'images' ? media.all.images : media.all.videos;
}

export function MediaTab({ theme, scheduleMedia, onChoice }: MediaTabProps) {
  const library = usePickerLibrary();
  const [kind, setKind] = useState<MediaKind>(() => openingMediaKind(theme));
  const [reads, setReads] = useState(0);
  const files = useLibraryFiles(kind, reads);
  const tiles = files && pickerTiles(files, scheduleMedia(kind));
  const current = theme.backgroundImage || null;

  const importFiles = async () => {
    if (library && (await importMedia(library, importFolderOf, pickerImport))) setReads((n) => n + 1);
  };

  return (
    <div className="flex flex-col gap-3">
      {current && <CurrentBackground path={current} opacity={theme.backgroundImageOpacity ?? 1} onChoice={onChoice} />}
      <div className="flex items-center justify-between gap-2">
        <span className="text-xs font-semibold text-white/60">Mídias Locais (midia/{MEDIA_FOLDER[kind]}/)</span>
        <SegmentToggle label="Tipo de mídia" value={kind} onChange={setKind} options={[{ value: 'images', label: 'Imagens' }, { value: 'videos', label: 'Vídeos' }]} />
      </div>
      <div className="grid grid-cols-3 gap-1.5">
        <Tooltip content="Importar mídia do computador">
          <button type="button" onClick={() => void importFiles()} className={`${TILE} grid place-items-center border-dashed border-line text-[10px] text-white/60 hover:bg-white/5`}>
            <span className="flex flex-col items-center">
              <Icon name="add" size={16} />
              Importar
            </span>
          </button>
        </Tooltip>
        {tiles === null
          ? Array.from({ length: LOADING_TILES }, (_, index) => <span key={index} data-loading-tile className={`${TILE} animate-pulse border-transparent bg-white/10`} />)
          : tiles.map((tile) => (
              <MediaTileView
                key={tile.fullPath || tile.url}
                tile={tile}
                current={current !== null && tileBackground(tile) === current}
                onChoose={() => onChoice({ kind: 'picture', url: tileBackground(tile) })}
              />
            ))}
      </div>
    </div>
  );
}
