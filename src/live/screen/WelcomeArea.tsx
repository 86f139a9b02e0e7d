// What a signed-in operator sees with no schedule open: the way into a schedule and the outputs.
// (The full welcome screen, with the coming services and the recent songs, comes later.)
import { Button } from '../../lib/ui/Button';
import { Tooltip } from '../../lib/ui/Tooltip';

export interface WelcomeAreaProps {
  onOpenSchedules: () => void;
  onOpenOutputs: () => void;
}

export function WelcomeArea({ onOpenSchedules, onOpenOutputs }: WelcomeAreaProps) {
  return (
    <section data-testid="welcome-area" className="relative flex h-full w-full flex-col items-center justify-center gap-8 bg-[radial-gradient(ellipse_at_center,rgba(255,0,85,0.08),transparent_60%)]">
      <div className="absolute top-3 right-3">
        <Tooltip content="Gerenciar Saídas e Telas">
          <Button icon="cast" onClick={onOpenOutputs}>
            SAÍDAS
          </Button>
        </Tooltip>
      </div>
      <img src="/Logotipo_default.svg" alt="HinovaPro" className="w-[240px] opacity-60" draggable={false} />
      <Button variant="primary" icon="folder_open" onClick={onOpenSchedules} className="h-11 px-6">
        Abrir Programação
      </Button>
    </section>
  );
}
