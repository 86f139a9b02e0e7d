// Where the program keeps its library: this computer's server (the default) or a hosted
// project given by its address and public key. The choice is checked before it is kept, and
// keeping another backend signs out first and starts the window again on it.
import { useEffect, useState, type FormEvent } from 'react';
import { Button } from '../../lib/ui/Button';
import { Dialog } from '../../lib/ui/Dialog';
import { TextField } from '../../lib/ui/TextField';
import { useAccountActions } from './useAccount';

type Choice = 'local' | 'hosted';

export function BackendSettingsDialog({ open, onClose }: { open: boolean; onClose: () => void }) {
  const { savedBackend, chooseBackend } = useAccountActions();
  const [choice, setChoice] = useState<Choice>('local');
  const [url, setUrl] = useState('');
  const [anonKey, setAnonKey] = useState('');
  const [errors, setErrors] = useState<{ url?: string; anonKey?: string; form?: string }>({});
  const [busy, setBusy] = useState(false);
  const [inUse, setInUse] = useState<string | null>(null);

  useEffect(() => {
    if (!open) return;
    const saved = savedBackend();
    setInUse(saved?.url ?? null);
    setChoice(saved ? 'hosted' : 'local');
    setUrl(saved?.url ?? '');
    setAnonKey(saved?.anonKey ?? '');
    setErrors({});
  }, [open, savedBackend]);

  async function save(selected: Choice) {
    setBusy(true);
    setErrors({});
    const result = await chooseBackend(selected === 'local' ? { kind: 'local' } : { kind: 'hosted', url, anonKey });
    setBusy(false);
    if (!result.ok) setErrors({ [result.field]: result.error });
    else onClose();
  }

  function submit(event: FormEvent) {
    event.preventDefault();
    void save(choice);
  }

  const radio = (value: Choice, label: string) => (
    <label className="flex cursor-pointer items-center gap-2 text-sm text-white/85">
      <input type="radio" name="backend" value={value} checked={choice === value} onChange={() => setChoice(value)} className="accent-accent" />
      {label}
    </label>
  );

  return (
    <Dialog
      open={open}
      onClose={onClose}
      title="Servidor de dados"
      icon="dns"
      size="small"
      description="Onde ficam sua conta e sua biblioteca."
      footer={
        <>
          {inUse && (
            <Button variant="secondary" disabled={busy} onClick={() => void save('local')}>
              Usar o servidor deste computador
            </Button>
          )}
          <Button type="submit" variant="primary" form="backend-settings" disabled={busy}>
            {busy ? 'Verificando...' : 'Salvar'}
          </Button>
        </>
      }
    >
      <form id="backend-settings" onSubmit={submit} className="flex flex-col gap-3" noValidate>
        {radio('local', 'Servidor deste computador')}
        {radio('hosted', 'Projeto hospedado (Supabase)')}
        {choice === 'hosted' && (
          <>
            <TextField label="Endereço do projeto" name="url" value={url} onChange={(event) => setUrl(event.target.value)} placeholder="https://seu-projeto.supabase.co" error={errors.url} />
            <TextField label="Chave pública (anon)" name="anonKey" value={anonKey} onChange={(event) => setAnonKey(event.target.value)} error={errors.anonKey} autoComplete="off" />
          </>
        )}
        {errors.form && (
          <p role="alert" className="rounded-md border border-danger/40 bg-danger/10 px-3 py-2 text-sm text-danger">
            {errors.form}
          </p>
        )}
        {inUse && <p className="text-xs text-white/50">Em uso: {inUse}</p>}
      </form>
    </Dialog>
  );
}
