// The surface's current time: refreshed once a second only while something on the surface shows
// the time or date; otherwise it stays at the moment the surface was created.
import { useEffect, useState } from 'react';

export function useClock(ticking: boolean): Date {
  const [now, setNow] = useState(() => new Date());
  useEffect(() => {
    if (!ticking) return;
    setNow(new Date());
    const timer = window.setInterval(() => setNow(new Date()), 1000);
    return () => window.clearInterval(timer);
  }, [ticking]);
  return now;
}
