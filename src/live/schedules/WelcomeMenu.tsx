// The welcome screen's left column: the ways in, the recent songs and the version.
import { useState, type ReactNode } from 'react';
import { CURRENT_APP_VERSION } from '../../lib/versionCheck';
import { Icon } from '../../lib/ui/Icon';
import { IconButton } from '../../lib/ui/IconButton';
import type { RecentSearch } from '../../model/records';
import { useSongsActions } from '../songs/useSongs';
import { useLibraryActions, useWorkingSet } from '../useWorkingSet';
import { RecentSongDialogs } from './RecentSongDialogs';

const RECENT_SHOWN = 12;

export interface WelcomeMenuProps {
  onNewSchedule: () => void;
  onOpenSchedules: () => void;
  /** Opens the setlist editor empty; the entry is disabled without it. */
  onNewSetlist?: () => void;
  onFeedback: () => void;
}

function Entry({ icon, hint, onClick, children }: { icon: string; hint?: string; onClick?: () => void; children: ReactNode }) {
  return (
    // The label is the button's own text, its icon and hint aside, so it is found by its words.
    <button type="button" onClick={onClick} disabled={!onClick} className="flex h-10 items-center gap-3 rounded-lg px-3 text-left text-sm font-medium outline-none hover:bg-white/5 focus-visible:ring-2 focus-visible:ring-accent/70 disabled:opacity-40">
      <Icon name={icon} className="text-white/60" />
      {children}
      {hint && <kbd aria-hidden="true" className="ml-auto font-mono text-[11px] text-white/35">{hint}</kbd>}
    </button>
  );
}

export function WelcomeMenu({ onNewSchedule, onOpenSchedules, onNewSetlist, onFeedback }: WelcomeMenuProps) {
  const recent = useWorkingSet((state) => state.recent).slice(0, RECENT_SHOWN);
  const { forgetRecent } = useLibraryActions();
  const { openAddSong } = useSongsActions();
  const [details, setDetails] = useState<RecentSearch | null>(null);
  return (
    <nav aria-label="Início" className="flex w-[260px] shrink-0 flex-col gap-1 border-r border-line bg-surface p-3">
      <Entry icon="add_circle" onClick={onNewSchedule}>Novo culto</Entry>
      <Entry icon="queue_music" hint="Ctrl+N" onClick={onNewSetlist}>Nova setlist</Entry>
      <Entry icon="folder_open" hint="Ctrl+O" onClick={onOpenSchedules}>Abrir ou importar</Entry>
      <Entry icon="search" onClick={openAddSong}>Buscar músicas</Entry>
      <h2 className="mt-5 mb-1 px-3 text-xs font-semibold tracking-wide text-white/45 uppercase">Buscas recentes</h2>
      {recent.length === 0 ? (
        <p className="px-3 text-xs text-white/40">As músicas que você buscar aparecem aqui.</p>
      ) : (
        <ul className="flex min-h-0 flex-1 flex-col overflow-y-auto" aria-label="Buscas recentes">
          {recent.map((song) => (
            <li key={String(song.id)} className="group flex items-center gap-1 rounded-lg pr-1 hover:bg-white/5">
              <button type="button" onClick={() => setDetails(song)} className="min-w-0 flex-1 rounded-lg px-3 py-1.5 text-left outline-none focus-visible:ring-2 focus-visible:ring-accent/70">
                <span className="block truncate text-sm">{song.title}</span>
                <span className="block truncate text-xs text-white/45">{song.artist}</span>
              </button>
              <IconButton icon="close" label="Remover do histórico" onClick={() => forgetRecent(song.id)} className="opacity-0 group-hover:opacity-100 focus-visible:opacity-100" />
            </li>
          ))}
        </ul>
      )}
      <footer className="mt-auto flex items-center justify-between px-3 pt-3 text-xs text-white/40">
        <span>{`v${CURRENT_APP_VERSION}`}</span>
        <button type="button" onClick={onFeedback} className="rounded px-2 py-1 hover:bg-white/10 hover:text-white">
          Feedback
        </button>
      </footer>
      <RecentSongDialogs song={details} onClose={() => setDetails(null)} />
    </nav>
  );
}
