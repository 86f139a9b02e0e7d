// The dialogs the title bar's own menu entries open (feedback, help with its tabs) and whether
// the newest change notes have been seen. The other menu entries raise operations of the
// screens that own them (src/app/menuActions.ts).
import type { SliceDefinition } from '../../lib/store/slice';
import { NEWEST_NOTES_VERSION } from '../help/changeNotes';

export type HelpTab = 'instructions' | 'shortcuts' | 'changelog' | 'about';

export interface TitleBarState {
  feedbackOpen: boolean;
  /** The help dialog's tab, or null while it is closed. */
  helpTab: HelpTab | null;
  /** The newest version whose change notes the operator has opened on this device. */
  changelogSeen: string | null;
}

export interface TitleBarPorts {
  /** Reads and writes "hinovapro_changelog_seen"; a failing write is ignored by the port. */
  readChangelogSeen(): string | null;
  writeChangelogSeen(version: string): void;
}

export interface TitleBarActions {
  openFeedback(): void;
  closeFeedback(): void;
  /** Opens the help dialog on `tab`, or switches it there when open. */
  showHelp(tab: HelpTab): void;
  closeHelp(): void;
}

export const hasUnseenChangelog = (state: TitleBarState): boolean => state.changelogSeen !== NEWEST_NOTES_VERSION;

export const titleBarSlice: SliceDefinition<'titleBar', TitleBarState, TitleBarActions, TitleBarPorts> = {
  key: 'titleBar',
  initial: { feedbackOpen: false, helpTab: null, changelogSeen: null },
  actions: ({ update, get }, ports) => {
    update((state) => ({ ...state, changelogSeen: ports.readChangelogSeen() }));
    return {
      openFeedback: () => update((state) => ({ ...state, feedbackOpen: true })),
      closeFeedback: () => update((state) => ({ ...state, feedbackOpen: false })),
      showHelp(tab) {
        update((state) => ({ ...state, helpTab: tab }));
        if (tab === 'changelog' && hasUnseenChangelog(get())) {
          ports.writeChangelogSeen(NEWEST_NOTES_VERSION);
          update((state) => ({ ...state, changelogSeen: NEWEST_NOTES_VERSION }));
        }
      },
      closeHelp: () => update((state) => ({ ...state, helpTab: null })),
    };
  },
};
