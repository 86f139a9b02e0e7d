// The control window's title bar with the dialogs its own entries open, fed from the store:
// the account's session and the title bar's slice. The root hands in where the other entries
// lead.
import type { ComponentType } from 'react';
import { FeedbackDialog } from '../feedback/FeedbackDialog';
import { HelpDialog } from '../help/HelpDialog';
import { openSchedule } from '../../data/sync/workingSet';
import { useAccount } from '../account/useAccount';
import { useWorkingSet } from '../../live/useWorkingSet';
import { hasUnseenChangelog } from './titleBarSlice';
import { TopBar, type ProfileMenuProps } from './TopBar';
import type { TopBarOperations } from './topBarOperations';
import type { UpdateCheck } from './useUpdateNotice';
import { useTitleBar, useTitleBarActions } from './useTitleBar';

export interface ControlTitleBarProps {
  operations: TopBarOperations;
  checkForUpdate: UpdateCheck;
  ProfileMenu?: ComponentType<ProfileMenuProps>;
}

export function ControlTitleBar({ operations, checkForUpdate, ProfileMenu }: ControlTitleBarProps) {
  const session = useAccount((state) => state.session);
  const activeSchedule = useWorkingSet(openSchedule);
  const unseen = useTitleBar(hasUnseenChangelog);
  const feedbackOpen = useTitleBar((state) => state.feedbackOpen);
  const helpTab = useTitleBar((state) => state.helpTab);
  const actions = useTitleBarActions();

  return (
    <>
      <TopBar
        {...operations}
        hasSession={session !== null}
        userEmail={session?.user.email ?? null}
        activeSchedule={activeSchedule}
        hasUnseenChangelog={unseen}
        checkForUpdate={checkForUpdate}
        ProfileMenu={ProfileMenu}
      />
      <FeedbackDialog open={feedbackOpen} onClose={actions.closeFeedback} />
      <HelpDialog tab={helpTab} onTab={actions.showHelp} onClose={actions.closeHelp} />
    </>
  );
}
