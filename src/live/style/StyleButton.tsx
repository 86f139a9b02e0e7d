// "ESTILO" and the floating panel it opens: 320 px wide, at most 620 px high and 12 px from the
// window's edges; a press outside closes it (menus and the picker opened from it count as inside).
import { Button } from '../../lib/ui/Button';
import { Popover } from '../../lib/ui/Popover';
import { StylePanel, type StylePanelProps } from './StylePanel';

export function StyleButton(props: StylePanelProps) {
  return (
    <Popover
      trigger={<Button variant="ghost" icon="palette" title="Ajustes rápidos de estilo (fundo, cores, fonte, alinhamento)">ESTILO</Button>}
      side="bottom"
      collisionPadding={12}
      className="w-[320px] overflow-y-auto"
      style={{ maxHeight: 'min(620px, var(--radix-popover-content-available-height))' }}
    >
      <StylePanel {...props} />
    </Popover>
  );
}
