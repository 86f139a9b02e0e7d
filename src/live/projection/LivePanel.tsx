// The "Ao vivo" panel: the three output switches with their status line, "Restaurar", and the
// place of the background picker. Every button calls the same actions as F1, F2, F3 and the
// phone remote.
import type { ReactNode } from 'react';
import { Tooltip } from '../../lib/ui/Tooltip';
import { Icon } from '../../lib/ui/Icon';
import { isAnythingCleared, outputStatusText } from '../../render/outputState';
import { useProjection, useProjectionActions } from './useProjection';

function SwitchButton({ label, hint, icon, on, onClick }: { label: string; hint: string; icon: string; on: boolean; onClick: () => void }) {
  return (
    <Tooltip content={hint}>
      <button
        type="button"
        aria-pressed={on}
        onClick={onClick}
        className={`flex aspect-square flex-col items-center justify-center gap-1 rounded-xl border text-xs font-semibold ${
          on ? 'border-red-500 bg-red-600 text-white' : 'border-line bg-surface-raised text-white/80 hover:bg-white/10'
        }`}
      >
        <Icon name={icon} size={22} />
        {label}
      </button>
    </Tooltip>
  );
}

export function LivePanel({ backgroundPicker }: { backgroundPicker?: ReactNode }) {
  const output = useProjection((s) => s.output);
  const { toggleClearText, toggleClearBg, toggleLive, restore } = useProjectionActions();
  return (
    <aside data-testid="live-panel" className="flex w-[280px] shrink-0 flex-col gap-4 overflow-y-auto border-l border-line bg-surface p-4 text-white">
      <header className="flex items-center gap-2">
        <span className={`h-2.5 w-2.5 rounded-full ${output.isLive ? 'animate-pulse bg-red-500' : 'bg-white/20'}`} />
        <h2 className="text-sm font-bold uppercase tracking-wide">Ao vivo</h2>
      </header>
      <p data-testid="live-status" className="text-xs text-white/60">{outputStatusText(output)}</p>
      <div className="flex items-center justify-between text-xs font-semibold text-white/50">
        <span>Limpar</span>
        {isAnythingCleared(output) && (
          <button type="button" onClick={restore} className="text-accent hover:underline">
            Restaurar
          </button>
        )}
      </div>
      <div className="grid grid-cols-3 gap-2">
        <SwitchButton label="Texto" hint="Oculta a letra e mantém o fundo (F1)" icon="format_clear" on={output.clearText} onClick={toggleClearText} />
        <SwitchButton label="Fundo" hint="Oculta o fundo e mantém a letra (F2)" icon="hide_image" on={output.clearBg} onClick={toggleClearBg} />
        <SwitchButton label="Tudo" hint="Desliga toda a saída (F3)" icon="power_settings_new" on={!output.isLive} onClick={toggleLive} />
      </div>
      {backgroundPicker && (
        <section className="flex flex-col gap-2">
          <h3 className="text-xs font-semibold text-white/50">Fundo</h3>
          {backgroundPicker}
        </section>
      )}
    </aside>
  );
}
