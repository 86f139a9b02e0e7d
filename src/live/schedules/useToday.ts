// Today's local date for a screen that stays shown across midnight: read again every minute and
// whenever the window comes back into view, so tags and filters move on with the calendar.
import { useEffect, useState } from 'react';
import { localDateText } from './scheduleDates';

const RECHECK_MS = 60_000;

/** Today's local date; the screen re-renders when it changes. */
export function useToday(): string {
  const [today, setToday] = useState(() => localDateText(Date.now()));
  useEffect(() => {
    const recheck = () => setToday(localDateText(Date.now()));
    const timer = window.setInterval(recheck, RECHECK_MS);
    document.addEventListener('visibilitychange', recheck);
    window.addEventListener('focus', recheck);
    return () => {
      window.clearInterval(timer);
      document.removeEventListener('visibilitychange', recheck);
      window.removeEventListener('focus', recheck);
    };
  }, []);
  return today;
}
