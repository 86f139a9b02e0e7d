// "Layouts de Saída", mounted once in the workspace and open while its slice says so; each
// opening starts on a copy of the audience output's layout.
import { LayoutEditorDialog } from './LayoutEditorDialog';
import { useLayoutEditorActions, useLayoutEditorOpen } from './useLayoutEditor';

export function LayoutEditorMount() {
  const open = useLayoutEditorOpen();
  const { close } = useLayoutEditorActions();
  return open ? <LayoutEditorDialog onClose={close} /> : null;
}
