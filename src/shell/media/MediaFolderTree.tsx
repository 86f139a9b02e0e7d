// The media tab's folder tree, always expanded: "Todas as mídias (midia/)" for the root, then
// every folder indented by its depth with a connecting line. The selected folder is highlighted
// and its ancestors lightly so.
import { Icon } from '../../lib/ui/Icon';
import type { MediaTreeFolder } from '../../model/media';

const INDENT = 20;
const MIN_INDENT = 10;

const isAncestor = (relativePath: string, selected: string) => selected.startsWith(`${relativePath}/`);

function FolderRow({ label, depth, selected, onTheWay, count, onClick }: { label: string; depth: number; selected: boolean; onTheWay: boolean; count?: number; onClick: () => void }) {
  const open = selected || onTheWay;
  return (
    <button
      type="button"
      aria-current={selected || undefined}
      data-testid="media-folder"
      onClick={onClick}
      style={{ paddingLeft: Math.max(MIN_INDENT, depth * INDENT) }}
      className={`relative flex w-full items-center gap-2 rounded-md py-1.5 pr-2 text-left text-sm ${selected ? 'bg-accent/20 text-white' : onTheWay ? 'bg-white/5 text-white/85' : 'text-white/65 hover:bg-white/5'}`}
    >
      {depth > 0 && <span aria-hidden className="absolute top-0 bottom-0 border-l border-white/10" style={{ left: Math.max(MIN_INDENT, depth * INDENT) - 8 }} />}
      <Icon name={open ? 'folder_open' : 'folder'} size={18} className={selected ? 'text-accent' : ''} />
      <span className="min-w-0 flex-1 truncate">{label}</span>
      {count ? <span className="text-[10px] font-bold text-white/40">{count}</span> : null}
    </button>
  );
}

function Branch({ folders, selected, onSelect }: { folders: MediaTreeFolder[]; selected: string; onSelect: (path: string) => void }) {
  return folders.map((folder) => (
    <li key={folder.relativePath}>
      <FolderRow
        label={folder.name}
        depth={folder.depth + 1}
        selected={folder.relativePath === selected}
        onTheWay={isAncestor(folder.relativePath, selected)}
        count={folder.subFolders.length}
        onClick={() => onSelect(folder.relativePath)}
      />
      {folder.subFolders.length > 0 && (
        <ul>
          <Branch folders={folder.subFolders} selected={selected} onSelect={onSelect} />
        </ul>
      )}
    </li>
  ));
}

export function MediaFolderTree({ tree, selected, onSelect }: { tree: MediaTreeFolder[]; selected: string; onSelect: (path: string) => void }) {
  return (
    <ul data-testid="media-tree" className="flex flex-col gap-0.5">
      <li>
        <FolderRow label="Todas as mídias (midia/)" depth={0} selected={selected === ''} onTheWay={selected !== ''} onClick={() => onSelect('')} />
      </li>
      <Branch folders={tree} selected={selected} onSelect={onSelect} />
    </ul>
  );
}
