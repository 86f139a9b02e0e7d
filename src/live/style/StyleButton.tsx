// "ESTILO" and the floating panel it opens: 320 px wide, at most 620 px high and 12 px from the
// window's edges; a press outside closes it (menus and the picker opened from it count as inside).
import { Popover as RadixPopover } from 'radix-ui';
import { Button } from '../../lib/ui/Button';
import { StylePanel, type StylePanelProps } from './StylePanel';

export function StyleButton(props: StylePanelProps) {
  return (
    <RadixPopover.Root>
      <RadixPopover.Trigger asChild>
        <Button variant="ghost" icon="palette" title="Ajustes rápidos de estilo (fundo, cores, fonte, alinhamento)">ESTILO</Button>
      </RadixPopover.Trigger>
      <RadixPopover.Portal>
        <RadixPopover.Content
          side="bottom"
          align="start"
          sideOffset={6}
          collisionPadding={12}
          className="z-[1000] w-[320px] overflow-y-auto rounded-lg border border-line bg-surface-raised text-white shadow-xl outline-none"
          style={{ maxHeight: 'min(620px, var(--radix-popover-content-available-height))' }}
        >
          <StylePanel {...props} />
        </RadixPopover.Content>
      </RadixPopover.Portal>
    </RadixPopover.Root>
  );
}
