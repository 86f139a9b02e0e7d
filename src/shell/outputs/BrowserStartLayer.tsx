// Only outside the desktop program: a browser lets a page start videos with sound, and go full
// screen, only after a click. Until the first press this layer asks for one; that press resumes
// an almost silent audio context so that later videos may play with sound.
import { useEffect, useState } from 'react';
import { Icon } from '../../lib/ui/Icon';

type AudioContextClass = typeof AudioContext;

function audioContextClass(): AudioContextClass | null {
  const scope = window as unknown as { AudioContext?: AudioContextClass; webkitAudioContext?: AudioContextClass };
  return scope.AudioContext ?? scope.webkitAudioContext ?? null;
}

/** A running sine at gain 0.0001: inaudible, but it keeps the page allowed to play sound. */
function startSilentAudio(context: AudioContext): void {
  const oscillator = context.createOscillator();
  const gain = context.createGain();
  gain.gain.value = 0.0001;
  oscillator.connect(gain).connect(context.destination);
  oscillator.start();
  void context.resume().catch(() => undefined);
}

export function BrowserStartLayer() {
  const [context] = useState<AudioContext | null>(() => {
    const Context = audioContextClass();
    try {
      return Context ? new Context() : null;
    } catch {
      return null;
    }
  });
  const [visible, setVisible] = useState(() => context !== null && context.state !== 'running');

  useEffect(() => {
    const onClick = () => {
      if (document.fullscreenElement) return;
      document.documentElement.requestFullscreen?.().catch((error: unknown) => console.warn('Erro ao solicitar tela cheia no navegador:', error));
    };
    const onFirstPress = () => {
      setVisible(false);
      if (context) startSilentAudio(context);
    };
    document.addEventListener('click', onClick);
    document.addEventListener('pointerdown', onFirstPress, { once: true });
    return () => {
      document.removeEventListener('click', onClick);
      document.removeEventListener('pointerdown', onFirstPress);
    };
  }, [context]);

  if (!visible) return null;
  return (
    <div
      data-testid="browser-start-layer"
      className="fixed inset-0 z-50 flex cursor-pointer flex-col items-center justify-center gap-4 bg-black/80 text-center text-white backdrop-blur"
      onClick={() => setVisible(false)}
    >
      <div className="flex h-20 w-20 items-center justify-center rounded-full bg-white/10">
        <Icon name="play_arrow" size={48} />
      </div>
      <h1 className="text-3xl font-bold">Ativar Projeção</h1>
      <p className="max-w-md text-white/70">O navegador requer um clique na janela para iniciar vídeos e áudio automaticamente.</p>
      <span className="animate-bounce rounded-full bg-white px-5 py-2 font-semibold text-black">Clique para Iniciar</span>
    </div>
  );
}
