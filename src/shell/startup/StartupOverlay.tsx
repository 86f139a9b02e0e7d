// The cover of the control window while the program starts: the logo, the tagline, a sweeping
// progress bar, a slow blue glow and a few floating dots over the dark background. It sits
// above everything else until the hand-over tells it to exit (see splashHandover.ts); the
// phase is driven from outside so the timing lives in one testable place.

import { motion } from 'motion/react';
import type { OverlayPhase } from './splashHandover';

/** Where the six floating dots sit, in percent of the window, and how their float is offset. */
const FLOATING_DOTS = [
  { left: 18, top: 24, delay: 0 },
  { left: 80, top: 18, delay: 1.1 },
  { left: 12, top: 70, delay: 2.3 },
  { left: 86, top: 64, delay: 0.6 },
  { left: 34, top: 86, delay: 1.7 },
  { left: 68, top: 82, delay: 2.9 },
];

const CONTENT_STATES = {
  entering: { opacity: 0, y: 18, scale: 0.94 },
  visible: { opacity: 1, y: 0, scale: 1, transition: { duration: 0.6, ease: 'easeOut' as const } },
};

export function StartupOverlay({ phase }: { phase: Exclude<OverlayPhase, 'removed'> }) {
  return (
    <motion.div
      className="fixed inset-0 z-[9999] flex items-center justify-center overflow-hidden bg-[#09090B]"
      initial={{ opacity: 1 }}
      animate={{ opacity: phase === 'exiting' ? 0 : 1 }}
      transition={{ duration: 0.6, ease: 'easeInOut' }}
      style={{ pointerEvents: phase === 'exiting' ? 'none' : 'auto' }}
      data-testid="startup-overlay"
      data-phase={phase}
    >
      <div
        className="pointer-events-none absolute top-1/2 left-1/2 size-[720px] -translate-x-1/2 -translate-y-1/2 animate-overlay-glow rounded-full bg-[radial-gradient(circle,rgba(59,130,246,0.18)_0%,transparent_65%)]"
        aria-hidden="true"
      />
      {FLOATING_DOTS.map((dot) => (
        <span
          key={`${dot.left}-${dot.top}`}
          className="pointer-events-none absolute size-1 animate-overlay-float rounded-full bg-white/20"
          style={{ left: `${dot.left}%`, top: `${dot.top}%`, animationDelay: `${dot.delay}s` }}
          aria-hidden="true"
        />
      ))}
      <motion.div
        className="relative flex flex-col items-center gap-6"
        variants={CONTENT_STATES}
        initial="entering"
        animate={phase === 'entering' ? 'entering' : 'visible'}
      >
        <img src="/Logotipo_pro.svg" alt="HinovaPro" className="w-[260px]" draggable={false} />
        <p className="text-[13px] tracking-[0.12em] text-white/28 uppercase">Projeção de louvor inteligente</p>
        <div className="relative h-0.5 w-40 overflow-hidden rounded-full bg-white/[0.08]" role="progressbar" aria-label="Carregando">
          <div className="absolute inset-y-0 left-0 w-1/4 animate-overlay-sweep rounded-full bg-linear-to-r from-transparent via-blue-400 to-transparent" />
        </div>
      </motion.div>
    </motion.div>
  );
}
