// The sign-in and registration screen: the form column on the left, the animated mesh-gradient
// column with the headline on the right (hidden on narrow windows).
import { useEffect, useRef, useState, type FormEvent } from 'react';
import { Button } from '../../lib/ui/Button';
import { Dialog } from '../../lib/ui/Dialog';
import { AnimatedBackground } from '../../render/AnimatedBackground';
import { BackendSettingsDialog } from './BackendSettingsDialog';
import { useAccountActions } from './useAccount';

type Mode = 'login' | 'register';

const MESH = { colorCount: 2, color1: '#100a6b', color2: '#003cff', speed: 0.1 };
const INPUT =
  'h-11 w-full rounded-lg border border-line bg-surface px-3 text-sm text-white outline-none placeholder:text-white/30 focus-visible:ring-2 focus-visible:ring-accent/70';

export function LoginScreen() {
  const { signIn, signUp, takeLoginHandover } = useAccountActions();
  const [mode, setMode] = useState<Mode>('login');
  const [email, setEmail] = useState('');
  const [password, setPassword] = useState('');
  const [error, setError] = useState<string | null>(null);
  const [notice, setNotice] = useState<string | null>(null);
  const [running, setRunning] = useState(false);
  const [aboutOpen, setAboutOpen] = useState(false);
  const [settingsOpen, setSettingsOpen] = useState(false);
  const handedOver = useRef(false);

  useEffect(() => {
    // The hand-over keys are one-shot: read once, when the screen is first drawn.
    if (handedOver.current) return;
    handedOver.current = true;
    const handover = takeLoginHandover();
    if (handover.error) setError(handover.error);
    if (handover.register) setMode('register');
  }, [takeLoginHandover]);

  function switchMode(next: Mode) {
    setMode(next);
    setError(null);
    setNotice(null);
  }

  async function submit(event: FormEvent) {
    event.preventDefault();
    setRunning(true);
    setError(null);
    setNotice(null);
    const result = mode === 'login' ? await signIn(email, password) : await signUp(email, password);
    setRunning(false);
    if (!result.ok) setError(result.error);
    else if (result.notice) {
      setNotice(result.notice);
      setEmail('');
      setPassword('');
    }
  }

  const registering = mode === 'register';
  const submitLabel = running ? (registering ? 'CRIANDO CONTA...' : 'ENTRANDO...') : registering ? 'CRIAR CONTA GRÁTIS' : 'ENTRAR';

  return (
    <main className="flex h-full w-full bg-[#09090B] text-white" data-testid="login-screen">
      <section className="flex w-full max-w-[480px] shrink-0 flex-col items-center justify-center gap-8 px-10">
        <div className="flex flex-col items-center gap-3">
          <img src="/Logotipo_default.svg" alt="HinovaPro" className="w-[180px]" draggable={false} />
          <p className="text-sm text-white/60">Sua adoração, em alta definição</p>
        </div>
        <form onSubmit={submit} className="flex w-full max-w-[320px] flex-col gap-4" aria-label={registering ? 'Criar conta' : 'Entrar'}>
          <div role="tablist" className="grid grid-cols-2 rounded-lg bg-surface p-1 text-sm">
            {(['login', 'register'] as const).map((value) => (
              <button
                key={value}
                type="button"
                role="tab"
                aria-selected={mode === value}
                onClick={() => switchMode(value)}
                className={`h-8 rounded-md ${mode === value ? 'bg-surface-raised text-white' : 'text-white/50 hover:text-white'}`}
              >
                {value === 'login' ? 'Entrar' : 'Criar Conta'}
              </button>
            ))}
          </div>
          <div>
            <h1 className="text-2xl font-bold">{registering ? 'Comece grátis' : 'Entre na sua conta'}</h1>
            <p className="mt-1 text-sm text-white/50">
              {registering ? 'Crie sua conta e leve sua biblioteca para qualquer computador.' : 'Coloque seu e-mail abaixo para entrar na sua conta'}
            </p>
          </div>
          <label className="flex flex-col gap-1.5 text-sm">
            <span className="text-white/80">E-mail</span>
            <input className={INPUT} type="email" name="email" required placeholder="voce@igreja.com.br" value={email} onChange={(event) => setEmail(event.target.value)} />
          </label>
          <label className="flex flex-col gap-1.5 text-sm">
            <span className="flex items-center justify-between text-white/80">
              Senha
              {!registering && (
                <a href="#" onClick={(event) => event.preventDefault()} className="text-xs font-semibold text-accent">
                  ESQUECEU A SENHA?
                </a>
              )}
            </span>
            <input className={INPUT} type="password" name="password" required placeholder="••••••••" value={password} onChange={(event) => setPassword(event.target.value)} />
          </label>
          {error && (
            <p role="alert" data-testid="login-error" className="rounded-lg border border-red-500/40 bg-red-500/10 px-3 py-2 text-sm text-red-300">
              {error}
            </p>
          )}
          {notice && (
            <p role="status" data-testid="login-notice" className="rounded-lg border border-green-500/40 bg-green-500/10 px-3 py-2 text-sm text-green-300">
              {notice}
            </p>
          )}
          <Button type="submit" variant="primary" disabled={running} className="h-11 w-full font-bold tracking-wide">
            {submitLabel}
          </Button>
        </form>
        <div className="flex flex-col items-center gap-2">
          <Button variant="ghost" onClick={() => setAboutOpen(true)}>
            Saiba Mais sobre o Hinova
          </Button>
          <Button variant="ghost" icon="dns" onClick={() => setSettingsOpen(true)}>
            Servidor de dados
          </Button>
        </div>
      </section>
      <section className="relative hidden flex-1 overflow-hidden bg-[#0F35A9] md:block" aria-hidden="true">
        <AnimatedBackground shaderId="mesh-gradient" params={MESH} />
        <div className="absolute inset-0 bg-gradient-to-b from-transparent to-black/70" />
        <p className="absolute bottom-16 left-12 text-5xl font-black leading-tight">
          PROJETE COM
          <br />
          CLAREZA
          <br />
          ADORE SEM
          <br />
          DISTRAÇÕES
        </p>
      </section>
      <AboutDialog open={aboutOpen} onClose={() => setAboutOpen(false)} />
      <BackendSettingsDialog open={settingsOpen} onClose={() => setSettingsOpen(false)} />
    </main>
  );
}

function AboutDialog({ open, onClose }: { open: boolean; onClose: () => void }) {
  return (
    <Dialog open={open} onClose={onClose} title="Sobre o HinovaPro" icon="info" size="medium">
      <div className="flex flex-col gap-4 text-sm text-white/75">
        <ul className="list-disc space-y-1 pl-5">
          <li>Letras, passagens bíblicas e mídias projetadas em várias telas ao mesmo tempo.</li>
          <li>Funciona sem internet durante o culto; sincroniza quando a conexão volta.</li>
          <li>A mesma biblioteca em todos os computadores em que você entrar.</li>
          <li>Controle a projeção pelo celular e transmita com sobreposição para o OBS.</li>
        </ul>
        <div>
          <h3 className="font-semibold text-white">Perguntas frequentes</h3>
          <p className="mt-2 font-medium text-white/90">Preciso de internet para projetar?</p>
          <p>Não. Sua biblioteca fica salva neste computador.</p>
          <p className="mt-2 font-medium text-white/90">Posso usar em mais de um computador?</p>
          <p>Sim. Entre com a mesma conta e tudo é sincronizado.</p>
        </div>
      </div>
    </Dialog>
  );
}
