// The tag that tells how near a service is ("Hoje", "Amanhã", a weekday, "Agendado",
// "Realizado"). A stored date that names no real day has none.
import { statusTag, type TagTone } from './scheduleDates';

const TONE_CLASS: Record<TagTone, string> = {
  live: 'bg-red-600 text-white',
  soon: 'bg-accent text-white',
  future: 'bg-black/70 text-white/80',
  past: 'bg-black/70 text-white/45',
};

/** `now` is any moment of the day the screen shows (see useToday). */
export function StatusTag({ date, now, className = '' }: { date: string; now: number; className?: string }) {
  const tag = statusTag(date, now);
  if (!tag) return null;
  return (
    <span data-testid="status-tag" className={`inline-flex h-5 shrink-0 items-center rounded-full px-2 text-[10px] font-bold uppercase tracking-wide ${TONE_CLASS[tag.tone]} ${className}`}>
      {tag.text}
    </span>
  );
}
