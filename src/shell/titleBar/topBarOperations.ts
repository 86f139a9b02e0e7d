// What the title bar raises to the application root. Each screen plugs its operation in when it
// exists; an entry whose operation is missing is shown disabled rather than doing nothing.
import type { Schedule } from '../../model/records';

export type HelpTopic = 'instructions' | 'about';

export interface TopBarOperations {
  onNewProjection?: () => void;
  onOpenProjection?: () => void;
  onCloseProjection?: () => void;
  onImportSchedule?: () => void;
  onSaveSchedule?: () => void;
  onExportSchedule?: () => void;
  onFeedbackClick?: () => void;
  onNewSetlist?: () => void;
  onMySetlists?: () => void;
  onNewTheme?: () => void;
  onMyThemes?: () => void;
  onOutputLayouts?: () => void;
  onHelpClick?: (topic: HelpTopic) => void;
  onChangelogClick?: () => void;
  onLogout?: () => void;
  /** The QR button: opens "Controle remoto". */
  onPhoneRemote?: () => void;
}

/** What the root tells the bar about the session and the work open. */
export interface TopBarContext {
  hasSession: boolean;
  userEmail: string | null;
  activeSchedule: Schedule | null;
  hasUnseenChangelog: boolean;
}
