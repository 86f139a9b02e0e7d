// One schedule in the welcome screen's grid: its picture with the tag and, on hover, its first
// titles; below, the name, the date and what it holds. A click opens it.
import { IconButton } from '../../lib/ui/IconButton';
import type { Schedule } from '../../model/records';
import { ScheduleThumbnail } from './ScheduleThumbnail';
import { StatusTag } from './StatusTag';
import { cardPreview, itemSummary, shortDateLabel } from './welcomeDerivations';

export interface ScheduleCardProps {
  schedule: Schedule;
  now: number;
  onOpen: () => void;
  onDelete: () => void;
}

export function ScheduleCard({ schedule, now, onOpen, onDelete }: ScheduleCardProps) {
  const preview = cardPreview(schedule.songs);
  return (
    // Off-screen cards skip style, layout and paint (hundreds of cards, each a size container).
    <article data-testid="schedule-card" data-schedule-id={schedule.id} className="group relative flex flex-col gap-2 [contain-intrinsic-size:auto_200px] [content-visibility:auto]">
      <button type="button" onClick={onOpen} aria-label={schedule.name} className="relative overflow-hidden rounded-xl border border-line text-left outline-none focus-visible:ring-2 focus-visible:ring-accent/70">
        <ScheduleThumbnail schedule={schedule} />
        <StatusTag date={schedule.date} now={now} className="absolute top-2 left-2" />
        {preview.titles.length > 0 && (
          <ol className="absolute inset-0 flex flex-col justify-center gap-0.5 bg-black/80 p-3 text-xs opacity-0 transition-opacity group-hover:opacity-100">
            {preview.titles.map((title, index) => (
              <li key={index} className="truncate">{`${index + 1}. ${title}`}</li>
            ))}
            {preview.more && <li className="text-white/50">{preview.more}</li>}
          </ol>
        )}
      </button>
      <IconButton icon="delete" label="Excluir programação" onClick={onDelete} className="absolute top-1.5 right-1.5 bg-black/60 opacity-0 group-hover:opacity-100 focus-visible:opacity-100" />
      <div className="min-w-0 px-0.5">
        <h3 className="truncate text-sm font-semibold">{schedule.name}</h3>
        <p className="truncate text-xs text-white/50">{`${shortDateLabel(schedule.date)} · ${itemSummary(schedule.songs)}`}</p>
      </div>
    </article>
  );
}
