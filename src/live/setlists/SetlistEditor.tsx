// The setlist editor, "Nova Setlist" or "Editar Setlist" in three steps: the name, the songs
// (found with the lyrics search and put in order by drag or keyboard), and an optional schedule
// the songs also go into. A save with a blank name does nothing.
import { useState } from 'react';
import { randomUuid } from '../../data/ids';
import { Button } from '../../lib/ui/Button';
import { Dialog } from '../../lib/ui/Dialog';
import { TextField } from '../../lib/ui/TextField';
import { useLibraryActions } from '../useWorkingSet';
import { AssociationStep } from './AssociationStep';
import { setlistToSave, type SetlistDraft } from './setlistDraft';
import { SongsStep } from './SongsStep';

const STEPS = ['Identificação', 'Músicas', 'Associação'] as const;
const FRAME = { width: 480, height: 480 };
const SONGS_FRAME = { width: 900, height: 623 };

export interface SetlistEditorProps {
  initial: SetlistDraft;
  /** Whether the setlist is a saved one ("Editar Setlist"). */
  editing: boolean;
  /** Saved or closed without saving. */
  onDone: () => void;
}

export function SetlistEditor({ initial, editing, onDone }: SetlistEditorProps) {
  const { saveSetlist } = useLibraryActions();
  const [step, setStep] = useState(1);
  const [draft, setDraft] = useState(initial);
  const [scheduleId, setScheduleId] = useState<string | null>(null);
  const nameBlank = draft.name.trim() === '';

  const save = (withSchedule: string | null) => {
    const setlist = setlistToSave(draft, randomUuid, Date.now());
    if (!setlist) return;
    saveSetlist(setlist, withSchedule ?? undefined);
    onDone();
  };

  const footer =
    step === 1 ? (
      <>
        <Button variant="ghost" onClick={onDone}>
          CANCELAR
        </Button>
        <Button variant="primary" disabled={nameBlank} onClick={() => setStep(2)}>
          AVANÇAR
        </Button>
      </>
    ) : step === 2 ? (
      <>
        <Button variant="ghost" onClick={() => setStep(1)}>
          VOLTAR
        </Button>
        <Button variant="primary" disabled={draft.songs.length === 0} onClick={() => setStep(3)}>
          AVANÇAR
        </Button>
      </>
    ) : (
      <>
        <Button variant="ghost" onClick={() => setStep(2)}>
          VOLTAR
        </Button>
        <Button onClick={() => save(null)}>PULAR E SALVAR</Button>
        <Button variant="primary" disabled={scheduleId === null} onClick={() => save(scheduleId)}>
          SALVAR E ASSOCIAR
        </Button>
      </>
    );

  return (
    <Dialog
      open
      onClose={onDone}
      title={`${editing ? 'Editar Setlist' : 'Nova Setlist'} (ETAPA ${step} DE 3)`}
      icon="queue_music"
      size="large"
      frameSize={step === 2 ? SONGS_FRAME : FRAME}
      escapeRank="setlistEditor"
      footer={footer}
    >
      <ol className="mb-4 flex gap-2 text-xs" aria-label="Etapas">
        {STEPS.map((label, index) => (
          <li
            key={label}
            aria-current={index + 1 === step ? 'step' : undefined}
            className={`flex-1 rounded-md px-2 py-1 text-center font-semibold ${index + 1 === step ? 'bg-accent/20 text-accent' : index + 1 < step ? 'text-white/70' : 'text-white/35'}`}
          >
            {label}
          </li>
        ))}
      </ol>
      {step === 1 && (
        <form
          className="flex flex-col gap-3"
          onSubmit={(event) => {
            event.preventDefault();
            if (!nameBlank) setStep(2);
          }}
        >
          <h3 className="text-base font-bold">Nomeie seu repertório</h3>
          <p className="text-sm text-white/55">Dê um nome para identificar esta setlist mais tarde (ex: Louvores de Domingo, Acampamento).</p>
          <TextField label="Nome da setlist" autoFocus placeholder="Ex: Celebração" value={draft.name} onChange={(event) => setDraft({ ...draft, name: event.target.value })} />
        </form>
      )}
      {step === 2 && <SongsStep songs={draft.songs} onChange={(songs) => setDraft((current) => ({ ...current, songs }))} />}
      {step === 3 && <AssociationStep chosen={scheduleId} onChoose={setScheduleId} />}
    </Dialog>
  );
}
