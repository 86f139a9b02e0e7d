// The phone page: the running order with its slides, what is on the air, and the buttons that
// step, hide the text or the background and switch live. Everything arrives from the program
// through the channel; every text is drawn as text.
import { useEffect, useState } from 'react';
import { connectPhone, type PhoneCommand, type PhoneLink } from './phoneChannel';
import { readConfig, readFragment, type PhoneBackend } from './phoneAddress';
import type { PhoneState } from './phoneState';
import { PhoneAdd } from './PhoneAdd';

type Phase = 'connecting' | 'ready' | 'invalid' | 'expired' | 'ended';

const PHASE_NOTES: Record<Exclude<Phase, 'ready' | 'connecting'>, string> = {
  invalid: 'Código inválido.',
  expired: 'Código inválido ou expirado.',
  ended: 'Controle encerrado.',
};

async function findBackend(fromFragment: PhoneBackend | null): Promise<PhoneBackend | null> {
  if (fromFragment) return fromFragment;
  try {
    const answer = await fetch('./config.json', { cache: 'no-store' });
    return answer.ok ? readConfig(await answer.json()) : null;
  } catch {
    return null;
  }
}

const deviceName = () => (navigator.userAgent.match(/\(([^;)]+)/)?.[1] ?? 'Celular').slice(0, 40);

export function PhoneApp() {
  const [phase, setPhase] = useState<Phase>('connecting');
  const [joined, setJoined] = useState(false);
  const [state, setState] = useState<PhoneState | null>(null);
  const [link, setLink] = useState<PhoneLink | null>(null);

  useEffect(() => {
    const { code, backend } = readFragment(window.location.hash);
    if (!code) {
      setPhase('invalid');
      return;
    }
    let opened: PhoneLink | null = null;
    let current = true;
    void findBackend(backend).then((found) => {
      if (!current) return;
      if (!found) return setPhase('invalid');
      opened = connectPhone(found, code, deviceName(), {
        state: (next) => {
          setState(next);
          setPhase('ready');
        },
        joined: setJoined,
        ended: () => setPhase('ended'),
        noHost: () => setPhase('expired'),
      });
      setLink(opened);
    });
    return () => {
      current = false;
      opened?.close();
    };
  }, []);

  if (phase !== 'ready' && phase !== 'connecting') return <p className="note">{PHASE_NOTES[phase]}</p>;
  const usable = joined && link !== null && state !== null;
  const send = (command: PhoneCommand) => void link?.send(command);

  return (
    <main>
      <header>
        <h1>{state?.schedule ?? 'HinovaPro'}</h1>
        {!joined && <span className="note">Reconectando…</span>}
      </header>
      <nav>
        <button type="button" disabled={!usable} onClick={() => send({ type: 'step', dir: -1 })}>
          Anterior
        </button>
        <button type="button" disabled={!usable} onClick={() => send({ type: 'step', dir: 1 })}>
          Próximo
        </button>
      </nav>
      <nav>
        <button type="button" disabled={!usable} aria-pressed={state?.clearText ?? false} onClick={() => send({ type: 'clear-text' })}>
          Texto
        </button>
        <button type="button" disabled={!usable} aria-pressed={state?.clearBg ?? false} onClick={() => send({ type: 'clear-bg' })}>
          Fundo
        </button>
        <button type="button" disabled={!usable} aria-pressed={state?.isLive ?? false} onClick={() => send({ type: 'toggle-live' })}>
          Ao vivo
        </button>
      </nav>
      <PhoneAdd disabled={!usable} send={send} />
      <ol className="items">
        {state?.items.map((item) => (
          <li key={item.id}>
            <h2>{item.title}</h2>
            <ol className="slides">
              {item.slides.map((slide, index) => {
                const onAir = state.projected.songId === item.id && state.projected.slideIndex === index;
                return (
                  <li key={index}>
                    <button
                      type="button"
                      disabled={!usable}
                      aria-current={onAir ? 'true' : undefined}
                      data-testid="phone-slide"
                      onClick={() => send({ type: 'goto', songId: item.id, slideIndex: index })}
                    >
                      {slide}
                    </button>
                  </li>
                );
              })}
            </ol>
          </li>
        ))}
      </ol>
    </main>
  );
}
