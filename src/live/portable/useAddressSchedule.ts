// Opens, once, the schedule the page address names, as soon as a user is signed in, the load has
// finished and the list holds it; the naming parameters leave the address first.
import { useEffect, useRef, useState } from 'react';
import { addressWithoutSchedule, scheduleIdInAddress } from '../../data/portable/addressSchedule';
import { useLiveActions } from '../control/useLive';
import { useWorkingSet } from '../useWorkingSet';

const OPEN_DELAY_MS = 100;

export function useAddressSchedule(): void {
  const [wanted] = useState(() => scheduleIdInAddress(window.location.href));
  const listed = useWorkingSet((set) => wanted !== null && set.userId !== null && set.loaded && set.schedules.some((schedule) => schedule.id === wanted));
  const live = useLiveActions();
  const used = useRef(false);

  useEffect(() => {
    if (!listed || used.current || wanted === null) return;
    used.current = true;
    try {
      window.history.replaceState(window.history.state, '', addressWithoutSchedule(window.location.href));
    } catch (error) {
      console.error('Erro ao limpar parâmetros da URL:', error);
    }
    setTimeout(() => live.openSchedule(wanted), OPEN_DELAY_MS);
  }, [listed, wanted, live]);
}
