// The control window's working area under the start-up overlay. The live control screen, the
// library and the login screen take its place as they are built; until then it names the
// program and offers the outputs: "SAÍDAS" opens the outputs panel, and the "Ao vivo" panel
// holds the output switches.
import { useState } from 'react';
import type { WorkingSet } from '../data/sync/workingSet';
import { useSliceState } from '../lib/store/StoreProvider';
import { Button } from '../lib/ui/Button';
import { Tooltip } from '../lib/ui/Tooltip';
import { BackgroundVideoBar, themeVideo } from './projection/BackgroundVideoBar';
import { LivePanel } from './projection/LivePanel';
import { OutputsDialog } from './projection/OutputsDialog';
import { useProjection } from './projection/useProjection';
import { SlideViews } from './slideViews/SlideViews';

export function ControlWorkspace() {
  const [outputsOpen, setOutputsOpen] = useState(false);
  const video = useProjection((s) => themeVideo(s.theme.backgroundImage));
  const scheduleOpen = useSliceState('library', (s: WorkingSet) => s.openScheduleId !== null);
  if (scheduleOpen) {
    return (
      <main className="flex h-full w-full bg-[#09090B]" data-testid="control-workspace">
        <SlideViews onOpenOutputs={() => setOutputsOpen(true)} />
        <LivePanel />
        <OutputsDialog open={outputsOpen} onClose={() => setOutputsOpen(false)} />
      </main>
    );
  }
  return (
    <main className="flex h-full w-full bg-[#09090B]" data-testid="control-workspace">
      <section className="flex flex-1 flex-col">
        <div className="flex justify-end p-3">
          <Tooltip content="Gerenciar Saídas e Telas">
            <Button icon="cast" onClick={() => setOutputsOpen(true)}>
              SAÍDAS
            </Button>
          </Tooltip>
        </div>
        <div className="flex flex-1 items-center justify-center">
          <img src="/Logotipo_default.svg" alt="HinovaPro" className="w-[220px] opacity-40" draggable={false} />
        </div>
        {video && (
          <div className="p-3">
            <BackgroundVideoBar video={video} />
          </div>
        )}
      </section>
      <LivePanel />
      <OutputsDialog open={outputsOpen} onClose={() => setOutputsOpen(false)} />
    </main>
  );
}
