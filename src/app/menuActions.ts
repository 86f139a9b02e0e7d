// Where the title bar's menu entries lead. Each screen's issue plugs its store action in here;
// an operation left out shows its entry disabled. Feedback, help and the change notes open the
// title bar's own dialogs.
import type { TopBarOperations } from '../shell/titleBar/topBarOperations';
import { useTitleBarActions } from '../shell/titleBar/useTitleBar';

export function useMenuActions(): TopBarOperations {
  const titleBar = useTitleBarActions();
  return {
    onFeedbackClick: titleBar.openFeedback,
    onHelpClick: (topic) => titleBar.showHelp(topic),
    onChangelogClick: () => titleBar.showHelp('changelog'),
  };
}
