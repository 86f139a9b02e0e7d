// "Link para OBS": starts the broadcast link each time it opens, shows the address a streaming
// mixer loads as a browser source, and hands the port on so the control window publishes from
// then on. "Copiado" shows only once the clipboard really took the address.
import { useEffect, useState } from 'react';
import { Button } from '../../lib/ui/Button';
import { Dialog } from '../../lib/ui/Dialog';
import { useCopiedNote } from '../useCopiedNote';

export const BROADCAST_START_FAILED = 'Não foi possível iniciar o link. Ele funciona no aplicativo instalado, e a porta 47800 precisa estar livre.';

export const broadcastAddress = (port: number) => `http://localhost:${port}/saida`;

export interface BroadcastLinkDialogProps {
  open: boolean;
  onClose: () => void;
  /** Starts the link (the host's `obs_start`) and resolves with its port. */
  start: () => Promise<number>;
  /** The link runs on `port`: publishing starts. */
  onStarted: (port: number) => void;
  /** "Editar letra, contorno e posição": closes this dialog and opens the layout editor; hidden without it. */
  onOpenLayoutEditor?: () => void;
}

type LinkState = { phase: 'starting' } | { phase: 'ready'; address: string } | { phase: 'failed' };

export function BroadcastLinkDialog({ open, onClose, start, onStarted, onOpenLayoutEditor }: BroadcastLinkDialogProps) {
  const [link, setLink] = useState<LinkState>({ phase: 'starting' });
  const { copied, copy } = useCopiedNote();

  useEffect(() => {
    if (!open) return;
    let current = true;
    setLink({ phase: 'starting' });
    start().then(
      (port) => {
        // A late answer still starts publishing: the link is running whether or not the dialog is.
        onStarted(port);
        if (current) setLink({ phase: 'ready', address: broadcastAddress(port) });
      },
      (error: unknown) => {
        console.error('Erro ao iniciar o link para OBS:', error);
        if (current) setLink({ phase: 'failed' });
      },
    );
    return () => {
      current = false;
    };
  }, [open, start, onStarted]);

  return (
    <Dialog open={open} onClose={onClose} title="Link para OBS" icon="videocam" size="medium">
      <div className="flex flex-col gap-5 text-sm">
        {link.phase === 'failed' ? (
          <p data-testid="broadcast-link-error" className="rounded-lg border border-red-500/40 bg-red-500/10 px-3 py-2.5 text-red-400">
            {BROADCAST_START_FAILED}
          </p>
        ) : (
          <div className="flex gap-2">
            <input
              readOnly
              aria-label="Link para OBS"
              data-testid="broadcast-link"
              value={link.phase === 'ready' ? link.address : 'Iniciando...'}
              onFocus={(event) => event.currentTarget.select()}
              className="h-9 min-w-0 flex-1 rounded-lg border border-line bg-ground px-3 font-mono text-sm text-white/90 outline-none"
            />
            <Button variant="primary" icon={copied ? 'check' : 'content_copy'} disabled={link.phase !== 'ready'} onClick={() => link.phase === 'ready' && copy(link.address)}>
              {copied ? 'Copiado' : 'Copiar'}
            </Button>
          </div>
        )}
        <ol className="flex list-decimal flex-col gap-1.5 pl-5 text-white/80">
          <li>No OBS, adicione a câmera como fonte.</li>
          <li>
            Por cima dela, adicione uma fonte <b>Navegador</b> e cole o link.
          </li>
          <li>
            Use largura <b>1920</b> e altura <b>1080</b>.
          </li>
        </ol>
        <p className="rounded-lg bg-surface-raised px-3 py-2.5 text-xs text-white/60">
          O link acompanha o slide projetado e respeita Limpar Texto e Tudo. Só funciona neste computador, com o Hinova aberto. Mídias e fundos não aparecem nele.
        </p>
        {onOpenLayoutEditor && (
          <div className="flex flex-col gap-1.5">
            <Button variant="secondary" icon="tune" onClick={() => { onClose(); onOpenLayoutEditor(); }}>Editar letra, contorno e posição</Button>
            <p className="text-xs text-white/55">
              No editor, abra "Letra para live" para ajustar. A saída <b>Live (OBS)</b> usa o layout atribuído a ela.
            </p>
          </div>
        )}
      </div>
    </Dialog>
  );
}
