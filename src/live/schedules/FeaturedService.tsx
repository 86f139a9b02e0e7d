// "Próximo culto": the first service from today on, large, with what it holds and the button
// that opens it; without one, the way to plan it.
import { Button } from '../../lib/ui/Button';
import type { Schedule } from '../../model/records';
import { ScheduleThumbnail } from './ScheduleThumbnail';
import { StatusTag } from './StatusTag';
import { featuredPreview, longDateLabel } from './welcomeDerivations';

export interface FeaturedServiceProps {
  schedule: Schedule | null;
  now: number;
  onOpen: (schedule: Schedule) => void;
  onNewSchedule: () => void;
}

export function FeaturedService({ schedule, now, onOpen, onNewSchedule }: FeaturedServiceProps) {
  if (!schedule) {
    return (
      <button type="button" onClick={onNewSchedule} className="flex w-full flex-col items-center gap-1 rounded-2xl border-2 border-dashed border-line px-6 py-10 text-center outline-none hover:border-accent/60 focus-visible:ring-2 focus-visible:ring-accent/70">
        <span className="text-base font-semibold">Planejar o próximo culto</span>
        <span className="text-sm text-white/50">Crie a programação com data, músicas, passagens e mídias.</span>
      </button>
    );
  }
  const preview = featuredPreview(schedule.songs);
  return (
    <article data-testid="featured-service" className="flex gap-5 rounded-2xl border border-line bg-surface p-4">
      <div className="relative w-[46%] shrink-0 overflow-hidden rounded-xl">
        <ScheduleThumbnail schedule={schedule} large />
        <StatusTag date={schedule.date} now={now} className="absolute top-2 left-2" />
      </div>
      <div className="flex min-w-0 flex-1 flex-col gap-2">
        <h3 className="truncate text-xl font-bold">{schedule.name}</h3>
        <p className="text-sm text-white/60 first-letter:uppercase">{longDateLabel(schedule.date)}</p>
        {preview.titles.length === 0 ? (
          <p className="text-sm text-white/50">Ainda sem músicas. Abra para montar a ordem do culto.</p>
        ) : (
          <ol className="flex flex-col gap-0.5 text-sm text-white/80">
            {preview.titles.map((title, index) => (
              <li key={index} className="truncate">{title}</li>
            ))}
            {preview.more && <li className="text-white/50">{preview.more}</li>}
          </ol>
        )}
        <div className="mt-auto">
          <Button variant="primary" icon="play_arrow" onClick={() => onOpen(schedule)}>
            Abrir e projetar
          </Button>
        </div>
      </div>
    </article>
  );
}
