// "Abrir Programação": the saved schedules, coming services first, each opened with a click or
// deleted (after the question) from the button that shows on hover.
import { useMemo, useState } from 'react';
import { Button } from '../../lib/ui/Button';
import { Dialog } from '../../lib/ui/Dialog';
import { Icon } from '../../lib/ui/Icon';
import { IconButton } from '../../lib/ui/IconButton';
import type { Schedule } from '../../model/records';
import { useLiveActions } from '../control/useLive';
import { useWorkingSet } from '../useWorkingSet';
import { usePortableFileActions } from '../portable/usePortableFile';
import { DeleteScheduleConfirm } from './DeleteScheduleConfirm';
import { openingOrder } from './openingOrder';
import { fullDateLabel, scheduleMoment } from './scheduleDates';
import { StatusTag } from './StatusTag';
import { useToday } from './useToday';

export interface OpenScheduleDialogProps {
  open: boolean;
  onClose: () => void;
}

export function OpenScheduleDialog({ open, onClose }: OpenScheduleDialogProps) {
  const schedules = useWorkingSet((s) => s.schedules);
  const { openSchedule } = useLiveActions();
  const portable = usePortableFileActions();
  const [deleting, setDeleting] = useState<Schedule | null>(null);
  const now = scheduleMoment(useToday());
  const ordered = useMemo(() => openingOrder(schedules, now), [schedules, now]);

  const importFile = () => {
    onClose();
    void portable.importSchedule();
  };

  const choose = (schedule: Schedule) => {
    openSchedule(schedule.id);
    onClose();
  };

  return (
    <Dialog
      open={open}
      onClose={onClose}
      title="Abrir Programação"
      icon="folder_open"
      size="medium"
      escapeRank="openSchedule"
      footer={
        <>
          <Button icon="upload_file" onClick={importFile}>
            IMPORTAR ARQUIVO
          </Button>
          <Button onClick={onClose}>FECHAR</Button>
        </>
      }
    >
      {ordered.length === 0 ? (
        <p className="py-8 text-center text-sm text-white/50">Nenhuma programação salva.</p>
      ) : (
        <ul className="flex flex-col gap-1" aria-label="Programações salvas">
          {ordered.map((schedule) => (
            <li key={schedule.id} data-testid="schedule-row" data-schedule-id={schedule.id} className="group flex items-center gap-1 rounded-lg pr-1 hover:bg-white/5">
              <button type="button" onClick={() => choose(schedule)} className="flex min-w-0 flex-1 items-center gap-3 rounded-lg px-3 py-2.5 text-left outline-none focus-visible:ring-2 focus-visible:ring-accent/70">
                <span className="flex size-9 shrink-0 items-center justify-center rounded-lg bg-surface-raised text-white/50">
                  <Icon name="event" />
                </span>
                <span className="min-w-0 flex-1">
                  <span className="flex items-center gap-2">
                    <span className="truncate text-sm font-semibold">{schedule.name}</span>
                    <StatusTag date={schedule.date} now={now} />
                  </span>
                  <span className="flex gap-1.5 text-xs text-white/50">
                    <span>{fullDateLabel(schedule.date)}</span>
                    <span>•</span>
                    <span>{`${schedule.songs.length} itens`}</span>
                  </span>
                </span>
              </button>
              <IconButton
                icon="delete"
                label="Excluir programação"
                onClick={() => setDeleting(schedule)}
                className="opacity-0 group-hover:opacity-100 focus-visible:opacity-100"
              />
            </li>
          ))}
        </ul>
      )}
      <DeleteScheduleConfirm schedule={deleting} onDone={() => setDeleting(null)} />
    </Dialog>
  );
}
