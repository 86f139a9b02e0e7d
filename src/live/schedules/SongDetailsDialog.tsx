// A recent song's details, and from them the choice of the schedule it goes into. The dialog
// only chooses: the caller runs the insert (which may wait for the lyrics) and tells the outcome.
import { useEffect, useMemo, useState } from 'react';
import { Button } from '../../lib/ui/Button';
import { Dialog } from '../../lib/ui/Dialog';
import { Icon } from '../../lib/ui/Icon';
import type { RecentSearch } from '../../model/records';
import { useWorkingSet } from '../useWorkingSet';
import { openingOrder } from './openingOrder';
import { fullDateLabel, scheduleMoment } from './scheduleDates';
import { songDetailRows } from './songDetails';
import { useToday } from './useToday';

export interface SongDetailsDialogProps {
  /** The song shown; null closes the dialog. */
  song: RecentSearch | null;
  onClose: () => void;
  onInsert: (song: RecentSearch, scheduleId: string) => void;
}

function Row({ label, value }: { label: string; value: string }) {
  return (
    <div className="flex gap-3 border-b border-line/60 py-2 text-sm last:border-0">
      <dt className="w-28 shrink-0 text-white/50">{label}</dt>
      <dd className="min-w-0 flex-1 break-words">{value}</dd>
    </div>
  );
}

function Details({ song }: { song: RecentSearch }) {
  const rows = songDetailRows(song);
  return (
    <>
      <p className="mb-1 text-xs font-semibold tracking-wide text-accent uppercase">{rows.source}</p>
      <h3 className="text-lg font-bold">{rows.title}</h3>
      <p className="mb-3 text-sm text-white/60">{rows.artist}</p>
      <dl>
        {rows.album !== null && <Row label="Álbum" value={rows.album} />}
        <Row label="Compositor" value={rows.composer} />
        <Row label="Ano" value={rows.year} />
        <Row label="Duração" value={rows.duration} />
      </dl>
    </>
  );
}

function ScheduleChoice({ song, onChoose }: { song: RecentSearch; onChoose: (scheduleId: string) => void }) {
  const schedules = useWorkingSet((state) => state.schedules);
  const now = scheduleMoment(useToday());
  const ordered = useMemo(() => openingOrder(schedules, now), [schedules, now]);
  return (
    <>
      <h3 className="text-base font-semibold">Escolha uma Programação</h3>
      <p className="mb-3 text-sm text-white/60">{`Selecione em qual das programações existentes deseja adicionar "${song.title}".`}</p>
      {ordered.length === 0 ? (
        <p className="py-6 text-center text-sm text-white/50">Nenhuma programação cadastrada.</p>
      ) : (
        <ul className="flex flex-col gap-1" aria-label="Programações">
          {ordered.map((schedule) => (
            <li key={schedule.id}>
              <button type="button" onClick={() => onChoose(schedule.id)} className="flex w-full items-center gap-3 rounded-lg px-3 py-2 text-left outline-none hover:bg-white/5 focus-visible:ring-2 focus-visible:ring-accent/70">
                <Icon name="event" className="text-white/50" />
                <span className="min-w-0 flex-1">
                  <span className="block truncate text-sm font-semibold">{schedule.name}</span>
                  <span className="block text-xs text-white/50">{fullDateLabel(schedule.date)}</span>
                </span>
              </button>
            </li>
          ))}
        </ul>
      )}
    </>
  );
}

export function SongDetailsDialog({ song, onClose, onInsert }: SongDetailsDialogProps) {
  const [choosing, setChoosing] = useState(false);
  // Every opening starts on the details.
  useEffect(() => setChoosing(false), [song]);
  const open = song !== null;

  return (
    <Dialog
      open={open}
      onClose={onClose}
      title={choosing ? 'Inserir na Programação' : 'Detalhes da Música'}
      icon={choosing ? 'playlist_add' : 'music_note'}
      size="small"
      escapeRank="songDetails"
      footer={
        choosing ? (
          <Button onClick={() => setChoosing(false)}>VOLTAR</Button>
        ) : (
          <>
            <Button onClick={onClose}>FECHAR</Button>
            <Button variant="primary" icon="playlist_add" onClick={() => setChoosing(true)}>
              INSERIR EM...
            </Button>
          </>
        )
      }
    >
      {song && (choosing ? <ScheduleChoice song={song} onChoose={(scheduleId) => onInsert(song, scheduleId)} /> : <Details song={song} />)}
    </Dialog>
  );
}
