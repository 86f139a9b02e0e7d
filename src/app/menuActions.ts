// Where the title bar's menu entries lead. Each screen's issue plugs its store action in here;
// an operation left out shows its entry disabled. Feedback, help and the change notes open the
// title bar's own dialogs.
import { useLiveActions } from '../live/control/useLive';
import { usePortableFileActions } from '../live/portable/usePortableFile';
import { useRemoteActions } from '../live/remote/useRemote';
import { useThemeGalleryActions } from '../live/themes/useThemeGallery';
import { useLayoutEditorActions } from '../live/layoutEditor/useLayoutEditor';
import { useWorkingSet } from '../live/useWorkingSet';
import { useAccount } from '../shell/account/useAccount';
import type { TopBarOperations } from '../shell/titleBar/topBarOperations';
import { useTitleBarActions } from '../shell/titleBar/useTitleBar';

export interface MenuDialogs {
  /** Opens "Abrir Programação". */
  openSchedules: () => void;
  /** Opens "Nova Programação". */
  openNewSchedule: () => void;
  /** Opens the setlist editor empty ("Nova Setlist"). */
  newSetlist: () => void;
  /** Opens "Minhas Setlists". */
  mySetlists: () => void;
}

export function useMenuActions({ openSchedules, openNewSchedule, newSetlist, mySetlists }: MenuDialogs): TopBarOperations {
  const titleBar = useTitleBarActions();
  const { closeSchedule } = useLiveActions();
  const themeGallery = useThemeGalleryActions();
  const layoutEditor = useLayoutEditorActions();
  const portable = usePortableFileActions();
  const remote = useRemoteActions();
  const signedIn = useAccount((state) => state.session !== null);
  const scheduleOpen = useWorkingSet((state) => state.openScheduleId !== null);
  return {
    onNewProjection: signedIn ? openNewSchedule : undefined,
    onOpenProjection: signedIn ? openSchedules : undefined,
    onCloseProjection: scheduleOpen ? closeSchedule : undefined,
    onImportSchedule: signedIn ? () => void portable.importSchedule() : undefined,
    onSaveSchedule: scheduleOpen ? () => void portable.save() : undefined,
    onExportSchedule: scheduleOpen ? () => void portable.exportSchedule() : undefined,
    onNewSetlist: signedIn ? newSetlist : undefined,
    onMySetlists: signedIn ? mySetlists : undefined,
    onNewTheme: signedIn ? themeGallery.openNewTheme : undefined,
    onMyThemes: signedIn ? themeGallery.open : undefined,
    onOutputLayouts: signedIn ? layoutEditor.open : undefined,
    onFeedbackClick: titleBar.openFeedback,
    onHelpClick: (topic) => titleBar.showHelp(topic),
    onChangelogClick: () => titleBar.showHelp('changelog'),
    onPhoneRemote: signedIn ? () => remote.showDialog(true) : undefined,
  };
}
