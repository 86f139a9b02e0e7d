// Installs the centre panel's keys while the slide views are shown. A press that a focused widget
// already handled (a menu's arrows, a song lifted for reordering) is left alone.
import { useEffect, useRef } from 'react';
import { useLiveActions } from '../control/useLive';
import { useSlideEditActions } from '../slideEdits/useSlideEdits';
import { centreKeyAction, type CentreKeyContext } from './centreKeys';

export function useCentreKeys(context: CentreKeyContext, clearMultiSelection: () => void): void {
  const live = useLiveActions();
  const edits = useSlideEditActions();
  const latest = useRef({ context, clearMultiSelection });
  latest.current = { context, clearMultiSelection };

  useEffect(() => {
    const onKeyDown = (event: KeyboardEvent) => {
      if (event.defaultPrevented) return;
      const { action, preventDefault } = centreKeyAction(event, latest.current.context);
      if (preventDefault) event.preventDefault();
      switch (action?.kind) {
        case 'undo':
          return edits.undo();
        case 'redo':
          return edits.redo();
        case 'insert':
          return edits.insertSlide(action.at);
        case 'duplicate':
          return edits.duplicateSlide(action.index);
        case 'delete':
          return edits.deleteSlide(action.index);
        case 'select':
          return live.selectSlide(action.index);
        case 'clearMultiSelection':
          return latest.current.clearMultiSelection();
      }
    };
    window.addEventListener('keydown', onKeyDown);
    return () => window.removeEventListener('keydown', onKeyDown);
  }, [live, edits]);
}
