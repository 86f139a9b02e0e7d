// The editor's last step, "Associar a Programação?": at most one schedule ticked, whose items
// the setlist's songs join when saved. Ticking the ticked one unticks it.
import { useMemo } from 'react';
import { Icon } from '../../lib/ui/Icon';
import { openingOrder } from '../schedules/openingOrder';
import { fullDateLabel, scheduleMoment } from '../schedules/scheduleDates';
import { useToday } from '../schedules/useToday';
import { useWorkingSet } from '../useWorkingSet';

export function AssociationStep({ chosen, onChoose }: { chosen: string | null; onChoose: (id: string | null) => void }) {
  const schedules = useWorkingSet((state) => state.schedules);
  const now = scheduleMoment(useToday());
  const ordered = useMemo(() => openingOrder(schedules, now), [schedules, now]);
  return (
    <div className="flex flex-col gap-3">
      <h3 className="text-base font-bold">Associar a Programação?</h3>
      <p className="text-sm text-white/55">Você pode escolher uma programação existente para adicionar estas músicas automaticamente, ou pular esta etapa.</p>
      {ordered.length === 0 ? (
        <p className="py-6 text-center text-sm text-white/50">Nenhuma programação salva para associar.</p>
      ) : (
        <ul className="flex flex-col gap-1" aria-label="Programações para associar">
          {ordered.map((schedule) => {
            const ticked = schedule.id === chosen;
            return (
              <li key={schedule.id}>
                <button
                  type="button"
                  role="checkbox"
                  aria-checked={ticked}
                  onClick={() => onChoose(ticked ? null : schedule.id)}
                  className={`flex w-full items-center gap-3 rounded-lg border px-3 py-2 text-left outline-none focus-visible:ring-2 focus-visible:ring-accent/70 ${ticked ? 'border-accent bg-accent/10' : 'border-line hover:bg-white/5'}`}
                >
                  <Icon name={ticked ? 'check_box' : 'check_box_outline_blank'} className={ticked ? 'text-accent' : 'text-white/40'} />
                  <span className="min-w-0 flex-1">
                    <span className="block truncate text-sm font-semibold">{schedule.name}</span>
                    <span className="block text-xs text-white/50">{`${fullDateLabel(schedule.date)} • ${schedule.songs.length} itens`}</span>
                  </span>
                </button>
              </li>
            );
          })}
        </ul>
      )}
    </div>
  );
}
