// The splash window's page: one dark card with the icon, the name, the tagline, three bouncing
// dots and the version. The window is created hidden; this page shows it itself, two animation
// frames after its first render, so the splash never appears before it has painted. If showing
// fails the splash simply stays hidden; the control window's hand-over still goes on.

import { useEffect } from 'react';
import { CURRENT_APP_VERSION } from '../lib/versionCheck';
import { callService, isShell } from '../platform/bridge';
import { afterFrames } from '../platform/frames';

/**
 * Requests the host to show this window once two frames have been drawn. Returns a canceller.
 * The performance marks are read by the start-up measurement (scripts/measure-startup.sh).
 */
export function showWindowAfterPaint(): () => void {
  if (!isShell()) return () => {};
  return afterFrames(2, () => {
    performance.mark('splash-show-requested');
    callService('window', 'show').catch((error: unknown) => {
      console.warn('Não foi possível exibir janela splash:', error);
    });
  });
}

const DOT_DELAYS_S = [0, 0.2, 0.4];

export function NativeSplash() {
  useEffect(() => {
    performance.mark('splash-mounted');
    return showWindowAfterPaint();
  }, []);

  return (
    <div
      className="relative flex h-screen w-screen flex-col items-center justify-center gap-5 overflow-hidden rounded-2xl border border-white/[0.07] bg-[#09090B] shadow-[0_32px_80px_rgba(0,0,0,0.8)] select-none"
      data-testid="native-splash"
    >
      <div className="absolute top-0 left-1/2 h-px w-[300px] -translate-x-1/2 bg-linear-to-r from-transparent via-white/15 to-transparent" />
      <img src="/fav.png" alt="" className="h-12 w-auto" draggable={false} />
      <div className="flex flex-col items-center gap-1.5">
        <h1 className="text-[26px] leading-none font-bold tracking-[-0.5px] text-white">HinovaPro</h1>
        <p className="text-[11px] leading-none tracking-[0.5px] text-white/35">Projeção de louvor inteligente</p>
      </div>
      <div className="absolute bottom-7 left-1/2 flex -translate-x-1/2 gap-1.5 opacity-50" aria-hidden="true">
        {DOT_DELAYS_S.map((delay) => (
          <span
            key={delay}
            className="size-1 animate-splash-dot rounded-full bg-white/60"
            style={{ animationDelay: `${delay}s` }}
          />
        ))}
      </div>
      <span className="absolute right-4 bottom-3 text-[10px] leading-none text-white/15">v{CURRENT_APP_VERSION}</span>
    </div>
  );
}
