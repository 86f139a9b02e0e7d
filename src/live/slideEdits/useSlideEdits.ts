// The slide edits slice as the centre panel reads it: the edit actions, and whether undo and
// redo have anything to bring back.
import { useSliceActions, useSliceState } from '../../lib/store/StoreProvider';
import type { SlideEditActions, SlideEditsState } from './slideEditsSlice';

export interface SlideEditsView {
  canUndo: boolean;
  canRedo: boolean;
}

// One view per slice state, so a selector that returns the whole view does not re-render forever.
const views = new WeakMap<SlideEditsState, SlideEditsView>();

function viewOf(state: SlideEditsState): SlideEditsView {
  let view = views.get(state);
  if (!view) views.set(state, (view = { canUndo: state.undo.length > 0, canRedo: state.redo.length > 0 }));
  return view;
}

export const useSlideEdits = <T,>(selector: (view: SlideEditsView) => T): T =>
  useSliceState('slideEdits', (state: SlideEditsState) => selector(viewOf(state)));
export const useSlideEditActions = (): SlideEditActions => useSliceActions('slideEdits');
export { editsOffered, type EditsOffered } from './editsOffered';
