// "Nova Programação": a template, the event name and the date make a schedule, which becomes
// the open one. The template's readings are fetched before the schedule exists, so "CRIAR
// AGORA" waits (disabled) until they are in.
import { useEffect, useRef, useState } from 'react';
import { bibleSources } from '../../bible/programSources';
import { Button } from '../../lib/ui/Button';
import { Dialog } from '../../lib/ui/Dialog';
import { Icon } from '../../lib/ui/Icon';
import { TextField } from '../../lib/ui/TextField';
import { Tooltip } from '../../lib/ui/Tooltip';
import { useBible } from '../bible/useBible';
import { useLiveActions } from '../control/useLive';
import { useLibraryActions, useWorkingSet } from '../useWorkingSet';
import { DatePicker } from './DatePicker';
import { canCreateSchedule, newSchedule } from './newSchedule';
import { localDateText } from './scheduleDates';
import { BLANK_TEMPLATE, SERVICE_TEMPLATES, nameAfterTemplateChange, templateItems, type ServiceTemplate } from './serviceTemplates';

export interface NewScheduleDialogProps {
  open: boolean;
  onClose: () => void;
}

export function NewScheduleDialog({ open, onClose }: NewScheduleDialogProps) {
  // Mounted afresh at each opening: the choices of the last one are gone.
  return open ? <NewScheduleForm onClose={onClose} /> : null;
}

function NewScheduleForm({ onClose }: { onClose: () => void }) {
  const theme = useWorkingSet((state) => state.theme);
  const version = useBible((state) => state.source.version);
  const { saveSchedule } = useLibraryActions();
  const { openSchedule } = useLiveActions();
  const [template, setTemplate] = useState<ServiceTemplate>(BLANK_TEMPLATE);
  const [name, setName] = useState('');
  const [date, setDate] = useState(() => localDateText(Date.now()));
  const [dateInvalid, setDateInvalid] = useState(false);
  const [creating, setCreating] = useState(false);
  // Cancelled while the readings were fetched: nothing is created.
  const shown = useRef(true);
  useEffect(() => {
    shown.current = true;
    return () => {
      shown.current = false;
    };
  }, []);

  const chooseTemplate = (next: ServiceTemplate) => {
    setName((current) => nameAfterTemplateChange(current, template, next));
    setTemplate(next);
  };
  const create = async () => {
    setCreating(true);
    const items = await templateItems(
      template,
      { version, fetchChapter: (v, abbrev, chapter) => bibleSources().fromApi(v, abbrev, chapter), log: (message, error) => console.error(message, error) },
      Date.now(),
    );
    if (!shown.current) return;
    // The device's own view of the network: a schedule made offline stays on this computer.
    const schedule = newSchedule({ name, date, items, theme, offline: !navigator.onLine }, Date.now());
    saveSchedule(schedule, { create: true });
    openSchedule(schedule.id);
    onClose();
  };

  return (
    <Dialog
      open
      onClose={onClose}
      title="Nova Programação"
      icon="event"
      size="medium"
      escapeRank="newSchedule"
      footer={
        <>
          <Button variant="ghost" onClick={onClose}>
            CANCELAR
          </Button>
          <Button variant="primary" disabled={!canCreateSchedule(name, date, creating) || dateInvalid} onClick={() => void create()}>
            CRIAR AGORA
          </Button>
        </>
      }
    >
      <div className="flex flex-col gap-4">
        <section className="flex flex-col gap-2">
          <h3 className="text-xs font-semibold text-white/60">Modelo</h3>
          <div role="radiogroup" aria-label="Modelo" className="grid grid-cols-5 gap-2">
            {SERVICE_TEMPLATES.map((entry) => (
              <Tooltip key={entry.id} content={entry.description}>
                <button
                  type="button"
                  role="radio"
                  aria-checked={entry.id === template.id}
                  onClick={() => chooseTemplate(entry)}
                  className={`flex flex-col items-center gap-1.5 rounded-lg border p-2 text-xs outline-none focus-visible:ring-2 focus-visible:ring-accent/70 ${entry.id === template.id ? 'border-accent bg-accent/10' : 'border-line hover:bg-white/5'}`}
                >
                  <span className="flex size-9 items-center justify-center rounded-lg" style={{ backgroundColor: `${entry.colour}26`, color: entry.colour }}>
                    <Icon name={entry.icon} />
                  </span>
                  <span className="text-center leading-tight">{entry.name}</span>
                </button>
              </Tooltip>
            ))}
          </div>
          <p className="text-xs text-white/50">{template.description}</p>
        </section>
        <TextField
          label="Nome do Evento"
          autoFocus
          value={name}
          placeholder="Ex: Culto de Domingo, Evento Especial..."
          onChange={(event) => setName(event.target.value)}
        />
        <DatePicker label="Data" value={date} onChange={setDate} onInvalidChange={setDateInvalid} />
      </div>
    </Dialog>
  );
}
