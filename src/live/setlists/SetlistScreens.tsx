// The setlist screens mounted beside the workspace, one at a time (useSetlistScreens). An editor
// opened on a given setlist hands back to "Minhas Setlists", saved or not.
import type { SetlistScreens as Screens } from './useSetlistScreens';
import { CLOSED, editSetlist } from './useSetlistScreens';
import { MySetlistsDialog } from './MySetlistsDialog';
import { PutSetlistDialog } from './PutSetlistDialog';
import { SetlistEditor } from './SetlistEditor';

export function SetlistScreens({ screen, show }: Pick<Screens, 'screen' | 'show'>) {
  const close = () => show(CLOSED);
  switch (screen.kind) {
    case 'list':
      return <MySetlistsDialog onClose={close} onEdit={(setlist) => show(editSetlist(setlist))} onProject={(setlist) => show({ kind: 'put', setlist })} />;
    case 'editor':
      return <SetlistEditor initial={screen.draft} editing={screen.saved} onDone={() => show(screen.reopenList ? { kind: 'list' } : CLOSED)} />;
    case 'put':
      return <PutSetlistDialog setlist={screen.setlist} onClose={close} />;
    case 'closed':
      return null;
  }
}
