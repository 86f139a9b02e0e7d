// One opening of "Layouts de Saída": the working copy and its history, the store it saves to,
// the questions it asks before dropping changes, and the window's keys while it is open.
// Assignments go to the store at once; everything else waits for "Salvar layout".
import { useCallback, useEffect, useReducer, useRef, useState } from 'react';
import type { Notice } from '../../lib/ui/NoticeBar';
import { editorPopupOpen, holdKeysForLayoutEditor, type LayoutEditorKeyAction } from '../keys/layoutEditorKeys';
import { layoutStore, newLayoutObjectId } from '../../render/layoutStore';
import { deletedWorking, mayDiscard, SAVE_FAILED, savedWorking, type Confirm } from '../../render/editors/layoutEditorFlows';
import {
  editorOn, loaded, redone, undone, withDuplicatedLayer, withDuplicatedLayout, withNewLayout, withNudge, withRemovedLayer,
  type LayoutEditorState, type NewId,
} from '../../render/editors/layoutEditorState';
import type { Layout } from '../../model/layoutTypes';

const newId: NewId = (prefix) => newLayoutObjectId(prefix);

export function useLayoutEditorSession(confirm: Confirm, asking: boolean, onClosed: () => void) {
  const store = layoutStore();
  const [, storeChanged] = useReducer((n: number) => n + 1, 0);
  useEffect(() => store.subscribe(storeChanged), [store]);
  const [state, setState] = useState<LayoutEditorState>(() => editorOn(store.layoutForOutput('main')));
  const [notice, setNotice] = useState<Notice | null>(null);
  const latest = useRef({ state, asking });
  latest.current = { state, asking };

  const update = useCallback((change: (current: LayoutEditorState) => LayoutEditorState) => setState(change), []);

  /** Runs `then` once the operator agreed to drop unsaved changes (at once when there are none). */
  const afterDiscard = useCallback(async (then: (current: LayoutEditorState) => LayoutEditorState | void) => {
    if (!(await mayDiscard(latest.current.state, confirm))) return;
    const next = then(latest.current.state);
    if (next) setState(next);
  }, [confirm]);

  const save = useCallback(async () => {
    const outcome = await savedWorking(latest.current.state, store);
    setState(outcome.state);
    if (outcome.failure) setNotice({ text: outcome.failure, success: false });
  }, [store]);

  const remove = useCallback(async () => {
    const outcome = await deletedWorking(latest.current.state, store, confirm);
    if (!outcome) return;
    setState(outcome.state);
    if (outcome.failure) setNotice({ text: outcome.failure, success: false });
  }, [store, confirm]);

  const close = useCallback(() => void afterDiscard(() => onClosed()), [afterDiscard, onClosed]);

  const assign = useCallback(async (outputKey: string, layoutId: string) => {
    if (!(await store.assignLayout(outputKey, layoutId || null))) setNotice({ text: SAVE_FAILED, success: false });
  }, [store]);

  const perform = useCallback((action: LayoutEditorKeyAction) => {
    const id = latest.current.state.selectedId;
    if (action.kind === 'save') void save();
    else if (action.kind === 'close') close();
    else if (action.kind === 'undo') update(undone);
    else if (action.kind === 'redo') update(redone);
    else if (id === null) return;
    else if (action.kind === 'duplicateLayer') update((s) => withDuplicatedLayer(s, id, newId));
    else if (action.kind === 'removeLayer') update((s) => withRemovedLayer(s, id));
    else if (action.kind === 'moveLayer') update((s) => withNudge(s, id, action.dx, action.dy));
  }, [save, close, update]);

  useEffect(() => holdKeysForLayoutEditor(window, () => {
    const current = latest.current;
    return {
      confirming: current.asking || editorPopupOpen(document),
      layerSelected: current.state.selectedId !== null,
      readOnly: current.state.working.isBuiltIn,
    };
  }, perform), [perform]);

  const layouts = store.allLayouts();
  return {
    state,
    update,
    notice,
    closeNotice: useCallback(() => setNotice(null), []),
    layouts,
    assignments: store.assignments(),
    unsaved: !layouts.some((layout) => layout.id === state.working.id),
    save,
    remove,
    close,
    assign,
    newLayout: () => void afterDiscard((current) => withNewLayout(current, newId)),
    duplicateLayout: () => void afterDiscard((current) => withDuplicatedLayout(current, newId)),
    chooseLayout: (layout: Layout) => void afterDiscard((current) => loaded(current, layout)),
  };
}
