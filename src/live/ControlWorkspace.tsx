// The control window's working area for a signed-in operator: the live control screen while a
// schedule is open, otherwise the welcome area. It owns the outputs panel and the dialogs the
// panel leads to ("Link para OBS"), so they stay reachable from either.
import { useState } from 'react';
import { openSchedule } from '../data/sync/workingSet';
import type { ItemId } from '../model/records';
import { startBroadcastLink } from '../platform/broadcastLink';
import { BibleSearchMount } from './bible/BibleSearchMount';
import { AddSongMount } from './songs/AddSongMount';
import { useBibleActions } from './bible/useBible';
import { BroadcastLinkDialog } from './broadcastLink/BroadcastLinkDialog';
import { OutputsDialog, type OutputsDoor } from './projection/OutputsDialog';
import { PhoneRemoteDialog } from './remote/PhoneRemoteDialog';
import { useRemote, useRemoteActions } from './remote/useRemote';
import { useProjection, useProjectionActions } from './projection/useProjection';
import { LiveScreen, type MediaSlots } from './screen/LiveScreen';
import { LyricsEditorMount } from './songEditor/LyricsEditorMount';
import { WelcomeScreen } from './schedules/WelcomeScreen';
import { ThemeGalleryMount } from './themes/ThemeGalleryMount';
import { LayoutEditorMount } from './layoutEditor/LayoutEditorMount';
import { useLayoutEditorActions } from './layoutEditor/useLayoutEditor';
import { useWorkingSet } from './useWorkingSet';

export interface ControlWorkspaceProps {
  onOpenSchedules: () => void;
  onNewSchedule: () => void;
  /** The welcome screen's "Nova setlist". */
  onNewSetlist?: () => void;
  /** Opens the title bar's feedback dialog. */
  onFeedback: () => void;
  /** Opens the lyrics editor on an item; "Editar Letra" is hidden without it. */
  onEditLyrics?: (id: ItemId) => void;
  /** Opens the setlist editor with the schedule's songs; "Salvar como Setlist" is hidden without it. */
  onSaveAsSetlist?: () => void;
  /** The "Mídia" tab's folders and the media browser; the tab shows its placeholder without them. */
  mediaSlots?: MediaSlots;
  /** Opens "Tela Ampla · Display Slices"; its door in the outputs panel does nothing without it. */
  onOpenWideScreen?: () => void;
  /** The wide screen is on (the door's "Ativa" badge). */
  wideScreenActive?: boolean;
}

export function ControlWorkspace({
  onOpenSchedules, onNewSchedule, onNewSetlist, onFeedback, onEditLyrics, onSaveAsSetlist, mediaSlots, onOpenWideScreen, wideScreenActive,
}: ControlWorkspaceProps) {
  const { openSearch } = useBibleActions();
  const schedule = useWorkingSet(openSchedule);
  const outputsOpen = useProjection((s) => s.outputsDialogOpen);
  const { broadcastStarted, showOutputsDialog } = useProjectionActions();
  const [linkOpen, setLinkOpen] = useState(false);
  const layoutEditor = useLayoutEditorActions();
  const phonesConnected = useRemote((s) => s.phones.length);
  const remote = useRemoteActions();
  const openOutputs = () => showOutputsDialog(true);
  const openDoor = (door: OutputsDoor) => {
    if (door === 'broadcastLink') setLinkOpen(true);
    if (door === 'wideScreen') onOpenWideScreen?.();
    if (door === 'phoneRemote') remote.showDialog(true);
  };

  return (
    <main className="flex h-full w-full bg-ground" data-testid="control-workspace">
      {schedule ? (
        <LiveScreen
          schedule={schedule}
          onOpenOutputs={openOutputs}
          onAddVerses={openSearch}
          onEditLyrics={onEditLyrics}
          onSaveAsSetlist={onSaveAsSetlist}
          mediaSlots={mediaSlots}
        />
      ) : (
        <WelcomeScreen onOpenSchedules={onOpenSchedules} onNewSchedule={onNewSchedule} onNewSetlist={onNewSetlist} onFeedback={onFeedback} onOpenOutputs={openOutputs} />
      )}
      <OutputsDialog open={outputsOpen} onClose={() => showOutputsDialog(false)} onOpenDoor={openDoor} wideScreenActive={wideScreenActive} phonesConnected={phonesConnected} />
      <BibleSearchMount />
      <LyricsEditorMount />
      <AddSongMount onEditLyrics={onEditLyrics} />
      <ThemeGalleryMount />
      <LayoutEditorMount />
      <BroadcastLinkDialog open={linkOpen} onClose={() => setLinkOpen(false)} start={startBroadcastLink} onStarted={broadcastStarted}
        onOpenLayoutEditor={layoutEditor.open} />
      <PhoneRemoteDialog />
    </main>
  );
}
