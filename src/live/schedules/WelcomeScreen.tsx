// What a signed-in operator sees with no schedule open: the ways in on the left, the next
// service featured, and every schedule under three filters. All of it is derived from the
// schedule list and today's local date, which is read again while the screen stays shown.
import { useMemo, useState } from 'react';
import { Button } from '../../lib/ui/Button';
import { Tooltip } from '../../lib/ui/Tooltip';
import { useDrawnCount } from '../../lib/useDrawnCount';
import type { Schedule } from '../../model/records';
import { useLiveActions } from '../control/useLive';
import { useWorkingSet } from '../useWorkingSet';
import { DeleteScheduleConfirm } from './DeleteScheduleConfirm';
import { FeaturedService } from './FeaturedService';
import { ScheduleCard } from './ScheduleCard';
import { scheduleMoment } from './scheduleDates';
import { useToday } from './useToday';
import { WelcomeMenu, type WelcomeMenuProps } from './WelcomeMenu';
import { welcomeLists, type WelcomeFilter } from './welcomeDerivations';

export interface WelcomeScreenProps extends WelcomeMenuProps {
  onOpenOutputs: () => void;
}

/** Cards drawn at first and per scroll step: a few screens' worth at any window width. */
const CARDS_PER_PAGE = 48;

const FILTERS: readonly { id: WelcomeFilter; label: string; empty: string }[] = [
  { id: 'upcoming', label: 'Próximos', empty: 'Nenhum outro culto agendado.' },
  { id: 'recent', label: 'Recentes', empty: 'Nenhuma programação ainda.' },
  { id: 'past', label: 'Realizados', empty: 'Os cultos com data passada aparecem aqui.' },
];

export function WelcomeScreen({ onOpenOutputs, ...menu }: WelcomeScreenProps) {
  const schedules = useWorkingSet((state) => state.schedules);
  const { openSchedule } = useLiveActions();
  const now = scheduleMoment(useToday());
  const lists = useMemo(() => welcomeLists(schedules, now), [schedules, now]);
  const [chosenFilter, setFilter] = useState<WelcomeFilter | null>(null);
  const [deleting, setDeleting] = useState<Schedule | null>(null);
  const filter = chosenFilter ?? lists.initialFilter;
  const shown = lists[filter];
  const { count: drawn, marker } = useDrawnCount(shown.length, CARDS_PER_PAGE, filter);
  const open = (schedule: Schedule) => openSchedule(schedule.id);

  return (
    <section data-testid="welcome-area" className="flex h-full w-full">
      <WelcomeMenu {...menu} />
      <div className="relative min-w-0 flex-1 overflow-y-auto px-8 py-6">
        <div className="absolute top-3 right-3">
          <Tooltip content="Gerenciar Saídas e Telas">
            <Button icon="cast" onClick={onOpenOutputs}>
              SAÍDAS
            </Button>
          </Tooltip>
        </div>
        <h2 className="mb-3 text-sm font-semibold tracking-wide text-white/50 uppercase">Próximo culto</h2>
        <FeaturedService schedule={lists.featured} now={now} onOpen={open} onNewSchedule={menu.onNewSchedule} />
        <div className="mt-8 mb-3 flex items-center gap-4">
          <h2 className="text-sm font-semibold tracking-wide text-white/50 uppercase">Programações</h2>
          <div role="tablist" aria-label="Filtro" className="flex gap-1">
            {FILTERS.map((entry) => (
              <button
                key={entry.id}
                type="button"
                role="tab"
                aria-selected={entry.id === filter}
                onClick={() => setFilter(entry.id)}
                className={`rounded-full px-3 py-1 text-xs font-semibold outline-none focus-visible:ring-2 focus-visible:ring-accent/70 ${entry.id === filter ? 'bg-white/15 text-white' : 'text-white/50 hover:bg-white/5'}`}
              >
                {`${entry.label} ${lists[entry.id].length}`}
              </button>
            ))}
          </div>
        </div>
        <div className="grid grid-cols-[repeat(auto-fill,minmax(220px,1fr))] gap-4">
          <button type="button" onClick={menu.onNewSchedule} className="flex aspect-video flex-col items-center justify-center gap-1 rounded-xl border-2 border-dashed border-line text-sm font-semibold text-white/60 outline-none hover:border-accent/60 focus-visible:ring-2 focus-visible:ring-accent/70">
            Novo culto
          </button>
          {shown.slice(0, drawn).map((schedule) => (
            <ScheduleCard key={schedule.id} schedule={schedule} now={now} onOpen={() => open(schedule)} onDelete={() => setDeleting(schedule)} />
          ))}
        </div>
        <div ref={marker} aria-hidden="true" />
        {shown.length === 0 && <p className="mt-4 text-sm text-white/40">{FILTERS.find((entry) => entry.id === filter)!.empty}</p>}
      </div>
      <DeleteScheduleConfirm schedule={deleting} onDone={() => setDeleting(null)} />
    </section>
  );
}
