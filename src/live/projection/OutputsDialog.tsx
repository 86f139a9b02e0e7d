// The outputs panel "Gerenciar Projeções e Monitores": one card per monitor, where the operator
// puts an output of a chosen kind on it, changes its kind or takes it off; and the doors to the
// wide screen, the broadcast link and the phone remote.
import { useEffect, useState, type ReactNode } from 'react';
import { Badge } from '../../lib/ui/Badge';
import { Button } from '../../lib/ui/Button';
import { Dialog } from '../../lib/ui/Dialog';
import { Icon } from '../../lib/ui/Icon';
import { Select } from '../../lib/ui/Select';
import type { OutputKind } from '../../model/layoutTypes';
import { SlideRenderer } from '../../render/SlideRenderer';
import { CARD_KINDS, cardAction, cardKind } from './outputCard';
import type { ScreenRecord } from './screenRecords';
import { useProjection, useProjectionActions } from './useProjection';
import { useLayoutFor } from './useLayoutFor';

export const SCREENS_DENIED_NOTE = 'Permissão para gerenciar telas negada. O navegador não pôde listar os monitores.';

/** The other dialogs this panel leads to; each closes the panel first. */
export type OutputsDoor = 'wideScreen' | 'broadcastLink' | 'phoneRemote';

export interface OutputsDialogProps {
  open: boolean;
  onClose: () => void;
  onOpenDoor?: (door: OutputsDoor) => void;
  wideScreenActive?: boolean;
  phonesConnected?: number;
}

function OutputThumb({ record }: { record: ScreenRecord }) {
  const isLive = useProjection((s) => s.output.isLive);
  const theme = useProjection((s) => s.theme);
  const item = useProjection((s) => s.item);
  const index = useProjection((s) => s.slideIndex);
  const layout = useLayoutFor(record.forcedType ?? 'main');
  if (!isLive) {
    return (
      <div className="flex aspect-video w-full items-center justify-center rounded-md bg-black/80">
        <span className="animate-pulse text-xs font-bold text-red-500">NO AR DESATIVADO</span>
      </div>
    );
  }
  return (
    <div className="aspect-video w-full overflow-hidden rounded-md">
      <SlideRenderer layout={layout} theme={theme} data={{ content: item?.slides?.[index] ?? '', title: item?.title, artist: item?.artist }} mode="thumb" />
    </div>
  );
}

function MonitorCard({ record, number }: { record: ScreenRecord; number: number }) {
  const open = useProjection((s) => s.outputs[record.id]);
  const { activate, deactivate } = useProjectionActions();
  const [picked, setPicked] = useState<OutputKind | undefined>(undefined);
  const kind = cardKind(record, open, picked);
  const action = cardAction(open, kind);
  return (
    <li
      data-testid="monitor-card"
      data-output-id={record.id}
      className={`flex flex-col gap-3 rounded-xl border p-3 ${open ? 'border-accent bg-accent/10' : 'border-line bg-surface-raised'}`}
    >
      <div className="flex items-center gap-3">
        <Icon name="monitor" />
        <div className="min-w-0 flex-1">
          <div className="flex items-center gap-2">
            <span className="truncate font-semibold">{record.label || `Monitor ${number}`}</span>
            {open && <Badge tone="accent">Ativo</Badge>}
          </div>
          <div className="text-xs text-white/50">
            {`${record.width}x${record.height}`}
            {record.isPrimary && ' • Principal'}
          </div>
        </div>
      </div>
      {open && <OutputThumb record={open} />}
      <div className="flex items-end gap-2">
        <div className="flex-1">
          <Select label="Tipo de saída" hideLabel value={kind} options={CARD_KINDS} onValueChange={(value) => setPicked(value as OutputKind)} />
        </div>
        <Button
          variant={action === 'Desativar' ? 'danger' : 'primary'}
          onClick={() => (action === 'Desativar' ? deactivate(record.id) : activate(record, kind))}
        >
          {action}
        </Button>
      </div>
    </li>
  );
}

function Door({ icon, title, text, badge, onClick }: { icon: string; title: string; text: string; badge?: ReactNode; onClick: () => void }) {
  return (
    <button type="button" onClick={onClick} className="flex w-full items-center gap-3 rounded-xl border border-line bg-surface-raised p-3 text-left hover:bg-white/10">
      <Icon name={icon} />
      <span className="min-w-0 flex-1">
        <span className="flex items-center gap-2 font-semibold">
          {title}
          {badge}
        </span>
        <span className="block text-xs text-white/50">{text}</span>
      </span>
    </button>
  );
}

export function OutputsDialog({ open, onClose, onOpenDoor, wideScreenActive = false, phonesConnected = 0 }: OutputsDialogProps) {
  const listing = useProjection((s) => s.monitors);
  const anyOpen = useProjection((s) => Object.keys(s.outputs).length > 0);
  const { listMonitors, deactivateAll } = useProjectionActions();

  useEffect(() => {
    if (!open) return;
    listMonitors().catch((error: unknown) => console.error('Erro ao listar monitores:', error));
  }, [open, listMonitors]);

  const door = (target: OutputsDoor) => () => {
    onClose();
    onOpenDoor?.(target);
  };
  const records = listing?.records ?? [];

  return (
    <Dialog open={open} onClose={onClose} title="Gerenciar Projeções e Monitores" icon="monitor" size="small" escapeRank="outputs">
      <div className="flex flex-col gap-4 text-sm">
        <p className="text-white/70">Ative ou configure em quais telas deseja exibir a projeção (Auditório, Stage Display ou Lobby).</p>
        {listing?.denied && <p className="text-red-400">{SCREENS_DENIED_NOTE}</p>}
        {records.length === 0 && !listing?.denied && <p className="text-white/50">Buscando monitores...</p>}
        <ul className="flex max-h-[50vh] flex-col gap-3 overflow-y-auto">
          {records.map((record, index) => (
            <MonitorCard key={record.id} record={record} number={index + 1} />
          ))}
        </ul>
        {anyOpen && (
          <Button variant="danger" icon="cancel_presentation" onClick={deactivateAll}>
            Encerrar Todas as Projeções
          </Button>
        )}
        <div className="flex flex-col gap-2">
          <Door
            icon="view_week"
            title="Tela Ampla · Display Slices"
            text="Um canvas dividido entre vários monitores, LEDs ou projetores"
            badge={wideScreenActive ? <Badge tone="accent">Ativa</Badge> : undefined}
            onClick={door('wideScreen')}
          />
          <Door icon="cast" title="Link para OBS" text="Letra com fundo transparente para sobrepor à câmera na live" onClick={door('broadcastLink')} />
          <Door
            icon="smartphone"
            title="Controle remoto"
            text="Passe os slides e busque Bíblia e louvor pelo celular, via QR Code"
            badge={phonesConnected > 0 ? <Badge tone="success">{`${phonesConnected} conectado${phonesConnected >= 2 ? 's' : ''}`}</Badge> : undefined}
            onClick={door('phoneRemote')}
          />
        </div>
        <Button variant="ghost" onClick={onClose}>
          Fechar painel
        </Button>
      </div>
    </Dialog>
  );
}
