// The order of the "Abrir Programação" list: the services still ahead first, the nearest on
// top, then those already held, the latest on top. A schedule whose date cannot be read goes last.
import type { Schedule } from '../../model/records';
import { localDateText, scheduleMoment } from './scheduleDates';

export function openingOrder(schedules: readonly Schedule[], now: number): Schedule[] {
  const today = scheduleMoment(localDateText(now));
  const rank = (schedule: Schedule): [number, number] => {
    const moment = scheduleMoment(schedule.date);
    if (Number.isNaN(moment)) return [2, 0];
    return moment >= today ? [0, moment] : [1, -moment];
  };
  return schedules
    .map((schedule) => ({ schedule, rank: rank(schedule) }))
    .sort((a, b) => a.rank[0] - b.rank[0] || a.rank[1] - b.rank[1])
    .map(({ schedule }) => schedule);
}
