// Minimise, maximise/restore and close for the main window, which has no native title bar.
// Shown inside the desktop host only. The maximise button's glyph and title follow the
// window's real state, read when the bar mounts and after every resize (the window manager,
// a double-click on the bar or a keyboard shortcut may change it too). A failing window
// operation is a console warning and changes nothing; closing never asks (no close handler),
// and output windows still open keep the program running.
import { useEffect, useState } from 'react';
import { FOCUS_RING } from '../../lib/ui/Button';
import { Icon } from '../../lib/ui/Icon';
import { isShell } from '../../platform/bridge';
import { currentWindow, type HostWindow } from '../../platform/hostWindow';

function windowAction(operation: (window: HostWindow) => Promise<void>, simulated: string, failure: string) {
  return () => {
    if (!isShell()) return console.log(simulated);
    operation(currentWindow()).catch((error: unknown) => console.warn(failure, error));
  };
}

const minimize = windowAction((w) => w.minimize(), 'Minimizar (Simulado no Navegador)', 'Erro ao minimizar janela:');
const toggleMaximize = windowAction((w) => w.toggleMaximize(), 'Maximizar (Simulado no Navegador)', 'Erro ao maximizar janela:');
const close = windowAction((w) => w.close(), 'Fechar (Simulado no Navegador)', 'Erro ao fechar janela:');

function useMaximized(): boolean {
  const [maximized, setMaximized] = useState(false);
  useEffect(() => {
    let current = true;
    const read = () =>
      currentWindow()
        .isMaximized()
        .then(
          (value) => current && setMaximized(value === true),
          (error: unknown) => console.warn('Erro ao verificar maximização:', error),
        );
    void read();
    window.addEventListener('resize', read);
    return () => {
      current = false;
      window.removeEventListener('resize', read);
    };
  }, []);
  return maximized;
}

function WindowButton({ label, icon, onClick, danger = false }: { label: string; icon: string; onClick: () => void; danger?: boolean }) {
  return (
    <button
      type="button"
      title={label}
      aria-label={label}
      onClick={onClick}
      className={`inline-flex h-full w-11 items-center justify-center text-white/40 transition-colors hover:text-white ${danger ? 'hover:bg-[#E81123]' : 'hover:bg-white/10'} ${FOCUS_RING}`}
    >
      <Icon name={icon} size={18} />
    </button>
  );
}

export function WindowButtons() {
  const maximized = useMaximized();
  return (
    <div className="flex h-full shrink-0">
      <WindowButton label="Minimizar" icon="remove" onClick={minimize} />
      {maximized ? (
        <WindowButton label="Restaurar" icon="filter_none" onClick={toggleMaximize} />
      ) : (
        <WindowButton label="Maximizar" icon="crop_square" onClick={toggleMaximize} />
      )}
      <WindowButton label="Fechar" icon="close" onClick={close} danger />
    </div>
  );
}
