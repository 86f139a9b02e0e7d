// "Controle remoto": makes the pairing code and shows the QR code a phone scans, the phones on
// the channel (each with "Desconectar"), "Novo código" and "Encerrar". Closing the dialog leaves
// the remote running. With the embedded backend in the desktop program the phone reaches this
// computer over the local network only when the operator allows it.
import { Button } from '../../lib/ui/Button';
import { Dialog } from '../../lib/ui/Dialog';
import { Icon } from '../../lib/ui/Icon';
import { Switch } from '../../lib/ui/Switch';
import { Tooltip } from '../../lib/ui/Tooltip';
import { useCopiedNote } from '../useCopiedNote';
import { connectedAt, connectedLine } from './phoneCount';
import { useQrImage } from './useQrImage';
import { useRemote, useRemoteActions } from './useRemote';

function Disabled() {
  const { start, setLanAllowed } = useRemoteActions();
  const { lanOffered, lanAllowed, starting, error } = useRemote((s) => s);
  return (
    <div className="flex flex-col items-center gap-4 text-center text-sm">
      <Icon name="qr_code_2" size={56} className="text-accent" />
      <h3 className="text-base font-semibold">Controle a projeção pelo celular</h3>
      <p className="text-white/70">
        Passar slides, limpar texto ou fundo e buscar Bíblia e louvor. Quem conectar não consegue mudar o tema, as cores ou o fundo.
      </p>
      {lanOffered && (
        <div className="flex w-full flex-col gap-1 rounded-lg bg-surface-raised px-3 py-2.5 text-left">
          <Switch label="Permitir celular nesta rede" checked={lanAllowed} onCheckedChange={setLanAllowed} disabled={starting} />
          <p className="text-xs text-white/60">O celular precisa estar na mesma rede deste computador. Use só em redes de confiança.</p>
        </div>
      )}
      {error && (
        <p data-testid="remote-error" className="w-full rounded-lg border border-red-500/40 bg-red-500/10 px-3 py-2 text-red-400">
          {error}
        </p>
      )}
      <Button variant="primary" icon="qr_code_2" disabled={starting} onClick={() => void start()}>
        Gerar QR Code
      </Button>
    </div>
  );
}

function Enabled({ address }: { address: string }) {
  const phones = useRemote((s) => s.phones);
  const { renew, stop, kick } = useRemoteActions();
  const image = useQrImage(address);
  const { copied, copy } = useCopiedNote();
  return (
    <div className="flex flex-col gap-4 text-sm">
      <div className="mx-auto flex h-[216px] w-[216px] items-center justify-center rounded-xl bg-white p-2">
        {image && <img src={image} alt="QR Code do controle remoto" width={200} height={200} data-testid="remote-qr" />}
      </div>
      <p className="text-center text-white/70">Aponte a câmera do celular para o código. Não precisa entrar na conta.</p>
      <div className="flex gap-2">
        <input
          readOnly
          aria-label="Endereço do controle remoto"
          data-testid="remote-address"
          value={address}
          onFocus={(event) => event.currentTarget.select()}
          className="h-9 min-w-0 flex-1 rounded-lg border border-line bg-ground px-3 font-mono text-xs text-white/90 outline-none"
        />
        <Button variant="secondary" icon={copied ? 'check' : 'content_copy'} onClick={() => copy(address)}>
          {copied ? 'Copiado' : 'Copiar'}
        </Button>
      </div>
      <div className="flex items-center gap-2" data-testid="remote-status">
        <span className={`h-2.5 w-2.5 rounded-full ${phones.length > 0 ? 'bg-green-500' : 'bg-white/30'}`} />
        <span>{connectedLine(phones.length)}</span>
      </div>
      {phones.length > 0 && (
        <ul className="flex flex-col gap-1.5" aria-label="Celulares conectados">
          {phones.map((phone, index) => (
            <li key={`${phone.key}-${index}`} className="flex items-center gap-2 rounded-lg bg-surface-raised px-3 py-2">
              <Icon name="smartphone" />
              <span className="min-w-0 flex-1">
                <span className="block truncate font-medium">{phone.label}</span>
                <span className="block text-xs text-white/50">{connectedAt(phone.since)}</span>
              </span>
              <Button variant="ghost" onClick={() => kick(phone.key)}>
                Desconectar
              </Button>
            </li>
          ))}
        </ul>
      )}
      <div className="flex justify-end gap-2">
        <Tooltip content="Gera um código novo e desconecta quem estava conectado">
          <Button variant="secondary" icon="refresh" onClick={renew}>
            Novo código
          </Button>
        </Tooltip>
        <Button variant="danger" icon="stop_circle" onClick={stop}>
          Encerrar
        </Button>
      </div>
    </div>
  );
}

export function PhoneRemoteDialog() {
  const open = useRemote((s) => s.dialogOpen);
  const address = useRemote((s) => (s.enabled ? s.address : null));
  const { showDialog } = useRemoteActions();
  return (
    <Dialog open={open} onClose={() => showDialog(false)} title="Controle remoto" icon="qr_code_2" size="small" escapeRank="phoneRemote">
      {address ? <Enabled address={address} /> : <Disabled />}
    </Dialog>
  );
}
