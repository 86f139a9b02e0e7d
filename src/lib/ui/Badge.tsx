// A small label for a state ("No ar", "Prévia", "Novo").
import type { ReactNode } from 'react';

export type BadgeTone = 'neutral' | 'accent' | 'live' | 'warning' | 'success';

const TONE_CLASS: Record<BadgeTone, string> = {
  neutral: 'bg-white/10 text-white/70',
  accent: 'bg-accent/20 text-accent',
  live: 'bg-red-600 text-white',
  warning: 'bg-amber-500/20 text-amber-300',
  success: 'bg-emerald-500/20 text-emerald-300',
};

export function Badge({ tone = 'neutral', children }: { tone?: BadgeTone; children: ReactNode }) {
  return (
    <span className={`inline-flex h-5 items-center rounded-full px-2 text-[10px] font-bold uppercase tracking-wide ${TONE_CLASS[tone]}`}>
      {children}
    </span>
  );
}
