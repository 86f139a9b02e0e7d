// "Projetar setlist": the setlist's songs go at the end of a schedule, a new one for today or
// one of the saved ones (coming services first), and that schedule opens, which fetches the
// lyrics the songs lack. Names come from other devices too: drawn as text, never as markup.
import { useMemo } from 'react';
import { Dialog } from '../../lib/ui/Dialog';
import { Icon } from '../../lib/ui/Icon';
import type { Schedule, Setlist } from '../../model/records';
import { useLiveActions } from '../control/useLive';
import { newSchedule } from '../schedules/newSchedule';
import { openingOrder } from '../schedules/openingOrder';
import { dayDistance, localDateText, scheduleMoment } from '../schedules/scheduleDates';
import { useToday } from '../schedules/useToday';
import { useSongsActions } from '../songs/useSongs';
import { useLibraryActions, useWorkingSet } from '../useWorkingSet';
import { putChoiceLine, putExplanation, withSetlistPut } from './putIntoSchedule';

export function PutSetlistDialog({ setlist, onClose }: { setlist: Setlist; onClose: () => void }) {
  const schedules = useWorkingSet((state) => state.schedules);
  const library = useWorkingSet((state) => state.songs);
  const theme = useWorkingSet((state) => state.theme);
  const openId = useWorkingSet((state) => state.openScheduleId);
  const { fillWorkingItems } = useSongsActions();
  const { saveSchedule } = useLibraryActions();
  const { openSchedule } = useLiveActions();
  const now = scheduleMoment(useToday());
  const ordered = useMemo(() => openingOrder(schedules, now), [schedules, now]);

  const putInto = (schedule: Schedule, options?: { create: true }) => {
    const filled = withSetlistPut(schedule, setlist, library, Date.now());
    saveSchedule(filled, options);
    onClose();
    // Opening the schedule already open would start an opening that never ends (no new schedule
    // to fill); its new songs get their lyrics directly.
    if (filled.id === openId) void fillWorkingItems({ message: 'Erro ao carregar letra de música associada:', reuseLibrary: true });
    else openSchedule(filled.id);
  };
  const putIntoNew = () => {
    // The device's own view of the network, as for "Nova Programação": made offline, it stays here.
    const created = newSchedule({ name: setlist.name, date: localDateText(Date.now()), items: [], theme, offline: !navigator.onLine }, Date.now());
    // Saved and sent once, already holding the setlist's songs.
    putInto(created, { create: true });
  };

  return (
    <Dialog
      open
      onClose={onClose}
      title="Projetar setlist"
      icon="cast"
      size="medium"
      description={
        <>
          Em qual programação colocar <strong className="text-white">{setlist.name}</strong>? {putExplanation(setlist.songs.length)}
        </>
      }
    >
      <ul className="flex flex-col gap-1" aria-label="Programações">
        <li>
          <Choice icon="add" iconClass="bg-accent/15 text-accent" name="Nova programação" line={`"${setlist.name}" para hoje`} onClick={putIntoNew} />
        </li>
        {ordered.length > 0 && <li role="separator" className="my-1 border-t border-line" />}
        {ordered.map((schedule) => (
          <li key={schedule.id}>
            <Choice
              icon="event"
              iconClass={dayDistance(schedule.date, now) === 0 ? 'bg-red-600 text-white' : 'bg-surface-raised text-white/50'}
              name={schedule.name}
              line={putChoiceLine(schedule, now)}
              onClick={() => putInto(schedule)}
            />
          </li>
        ))}
      </ul>
    </Dialog>
  );
}

function Choice({ icon, iconClass, name, line, onClick }: { icon: string; iconClass: string; name: string; line: string; onClick: () => void }) {
  return (
    <button type="button" onClick={onClick} className="flex w-full items-center gap-3 rounded-lg px-3 py-2.5 text-left outline-none hover:bg-white/5 focus-visible:ring-2 focus-visible:ring-accent/70">
      <span className={`flex size-9 shrink-0 items-center justify-center rounded-lg ${iconClass}`}>
        <Icon name={icon} />
      </span>
      <span className="min-w-0 flex-1">
        <span className="block truncate text-sm font-semibold">{name}</span>
        <span className="block truncate text-xs text-white/50">{line}</span>
      </span>
    </button>
  );
}
