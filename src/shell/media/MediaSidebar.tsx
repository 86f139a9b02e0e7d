// The "Mídia" tab of the live screen's sidebar: the media folders, "+ Pasta" and, inside the
// desktop host, "Importar mídia". Choosing a folder shows it in the centre's media browser.
import { useCallback, useEffect, useState } from 'react';
import { Button } from '../../lib/ui/Button';
import { IconButton } from '../../lib/ui/IconButton';
import { useLiveActions } from '../../live/control/useLive';
import type { MediaTreeFolder } from '../../model/media';
import { showMessage } from '../../platform/dialogs';
import { importMedia, importScreen } from '../../render/importMedia';
import { MediaFolderTree } from './MediaFolderTree';
import { useMediaLibrary } from './MediaLibraryProvider';
import { NewFolderDialog } from './NewFolderDialog';

const IMPORT_FILTER = { name: 'Mídias', extensions: ['png', 'jpg', 'jpeg', 'gif', 'webp', 'mp4', 'webm', 'mov', 'm4v'] };
const tabImport = importScreen(IMPORT_FILTER, 'Erro ao selecionar arquivos:');

export function MediaSidebar() {
  const { media, folder, selectFolder, reloadBrowser } = useMediaLibrary();
  const { setBrowsingMedia } = useLiveActions();
  const [tree, setTree] = useState<MediaTreeFolder[]>([]);
  const [loading, setLoading] = useState(false);
  const [naming, setNaming] = useState(false);

  const loadTree = useCallback(
    async (force: boolean) => {
      setLoading(true);
      setTree(await media.folderTree('', 0, force));
      setLoading(false);
    },
    [media],
  );
  // Loaded when the tab appears, and again from the cache whenever the selected folder changes.
  useEffect(() => void loadTree(false), [loadTree, folder]);

  const reloadAll = () => {
    void loadTree(true);
    reloadBrowser();
  };
  const select = (relativePath: string) => {
    selectFolder(relativePath);
    setBrowsingMedia(true);
  };
  const createFolder = async (name: string) => {
    if (await media.createFolder(folder, name)) reloadAll();
    else await showMessage('Não foi possível criar a pasta.', { kind: 'error' });
  };
  const importFiles = async () => {
    if (await importMedia(media, () => folder, tabImport)) reloadAll();
  };

  return (
    <div data-testid="media-sidebar" className="flex h-full min-h-0 flex-col gap-2">
      <div className="flex items-center gap-1 px-1">
        <h3 className="min-w-0 flex-1 text-[11px] font-bold tracking-wide text-white/50">PASTAS DE MÍDIA LOCAL</h3>
        <IconButton icon="refresh" label="Atualizar pastas de mídia" onClick={reloadAll} className={loading ? 'animate-spin' : ''} />
        <Button variant="ghost" icon="create_new_folder" className="h-8 px-2" onClick={() => setNaming(true)}>
          + Pasta
        </Button>
      </div>
      <div className="min-h-0 flex-1 overflow-y-auto">
        <MediaFolderTree tree={tree} selected={folder} onSelect={select} />
      </div>
      {media.available() && (
        <Button variant="primary" icon="upload_file" onClick={() => void importFiles()}>
          Importar mídia
        </Button>
      )}
      <NewFolderDialog open={naming} onClose={() => setNaming(false)} onCreate={(name) => void createFolder(name)} />
    </div>
  );
}
