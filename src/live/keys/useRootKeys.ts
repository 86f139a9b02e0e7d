// Installs the window's keys for the control window's life. They raise the operations the
// buttons raise: the outputs panel's switches, the outputs dialog, the sidebar tabs and the
// title bar's "Salvar", whatever the root plugged in there.
import { useEffect, useRef } from 'react';
import { openSchedule } from '../../data/sync/workingSet';
import { useLiveActions } from '../control/useLive';
import { useProjectionActions } from '../projection/useProjection';
import { useWorkingSet } from '../useWorkingSet';
import { installRootKeys } from './rootKeys';

export function useRootKeys(saveSchedule: (() => void) | undefined): void {
  const projection = useProjectionActions();
  const live = useLiveActions();
  // As the title bar does, "Salvar" counts only with a schedule open.
  const scheduleOpen = useWorkingSet((set) => openSchedule(set) !== null);
  const save = useRef<(() => void) | null>(null);
  save.current = scheduleOpen ? (saveSchedule ?? null) : null;

  useEffect(
    () =>
      installRootKeys(window, {
        toggle(which) {
          if (which === 'clearText') projection.toggleClearText();
          else if (which === 'clearBg') projection.toggleClearBg();
          else projection.toggleLive();
        },
        toggleOutputsDialog: () => projection.toggleOutputsDialog(),
        showTab: (tab) => live.showTab(tab),
        saveSchedule: () => save.current,
      }),
    [projection, live],
  );
}
