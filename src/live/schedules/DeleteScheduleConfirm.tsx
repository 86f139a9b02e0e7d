// The question before a schedule is deleted, from "Abrir Programação" and from the welcome
// screen's cards. A failed deletion is logged; the list shows what the store kept.
import { ConfirmDialog } from '../../lib/ui/ConfirmDialog';
import type { Schedule } from '../../model/records';
import { useLibraryActions } from '../useWorkingSet';

const deleteMessage = (schedule: Schedule) =>
  `Deseja realmente excluir a programação ${schedule.name ? `"${schedule.name}"` : 'esta programação'}? Esta ação não poderá ser desfeita.`;

export function DeleteScheduleConfirm({ schedule, onDone }: { schedule: Schedule | null; onDone: () => void }) {
  const { deleteSchedule } = useLibraryActions();
  const confirm = () => {
    if (schedule) deleteSchedule(schedule.id).catch((error: unknown) => console.error('Erro ao excluir programação:', error));
    onDone();
  };
  return (
    <ConfirmDialog
      open={schedule !== null}
      title="Excluir Programação"
      message={schedule ? deleteMessage(schedule) : ''}
      confirmLabel="EXCLUIR"
      escapeRank="deleteScheduleConfirm"
      onCancel={onDone}
      onConfirm={confirm}
    />
  );
}
