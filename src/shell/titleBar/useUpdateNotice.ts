// Runs the update check when the bar mounts, every half hour and whenever the window gains
// focus, at most once a minute (one throttle per bar, kept across React's development double
// mount, so that too costs one request). Returns the newest update found, if any.
import { useEffect, useRef, useState } from 'react';
import { noticeAfter, throttledRuns, UPDATE_CHECK_INTERVAL_MS, type UpdateInfo } from '../../lib/versionCheck';

export type UpdateCheck = () => Promise<UpdateInfo>;

export function useUpdateNotice(check: UpdateCheck): UpdateInfo | null {
  const [notice, setNotice] = useState<UpdateInfo | null>(null);
  const runs = useRef<(() => void) | null>(null);
  runs.current ??= throttledRuns(() => {
    void check().then((result) => setNotice((shown) => noticeAfter(shown, result)));
  }, Date.now);

  useEffect(() => {
    const run = runs.current!;
    run();
    const timer = window.setInterval(run, UPDATE_CHECK_INTERVAL_MS);
    window.addEventListener('focus', run);
    return () => {
      window.clearInterval(timer);
      window.removeEventListener('focus', run);
    };
  }, []);
  return notice;
}
