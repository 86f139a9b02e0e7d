// A drop-down menu opened from a trigger (a button that accepts a ref). Entries raise their
// action and close the menu; disabled entries are shown greyed and do nothing.
import { DropdownMenu } from 'radix-ui';
import type { ReactElement } from 'react';
import { Icon } from './Icon';

export interface MenuEntry {
  label: string;
  icon?: string;
  /** Shortcut hint shown at the right ("Ctrl+S"); informative only. */
  hint?: string;
  disabled?: boolean;
  danger?: boolean;
  onSelect?: () => void;
}

export type MenuItem = MenuEntry | 'separator';

export interface MenuProps {
  trigger: ReactElement;
  items: readonly MenuItem[];
  align?: 'start' | 'end';
  side?: 'bottom' | 'right' | 'left' | 'top';
}

export function Menu({ trigger, items, align = 'start', side = 'bottom' }: MenuProps) {
  return (
    <DropdownMenu.Root modal={false}>
      <DropdownMenu.Trigger asChild>{trigger}</DropdownMenu.Trigger>
      <DropdownMenu.Portal>
        <DropdownMenu.Content
          align={align}
          side={side}
          sideOffset={4}
          collisionPadding={8}
          className="z-[1000] min-w-[200px] rounded-lg border border-line bg-surface-raised p-1 shadow-xl"
        >
          {items.map((item, index) =>
            item === 'separator' ? (
              <DropdownMenu.Separator key={`separator-${index}`} className="my-1 h-px bg-line" />
            ) : (
              <DropdownMenu.Item
                key={item.label}
                disabled={item.disabled}
                onSelect={item.onSelect}
                className={`flex h-8 cursor-default items-center gap-2 rounded-md px-2 text-sm outline-none select-none data-[disabled]:opacity-40 data-[highlighted]:bg-white/10 ${item.danger ? 'text-danger' : 'text-white/85'}`}
              >
                {item.icon && <Icon name={item.icon} size={18} className="text-white/50" />}
                <span className="flex-1">{item.label}</span>
                {item.hint && <span className="text-xs text-white/35">{item.hint}</span>}
              </DropdownMenu.Item>
            ),
          )}
        </DropdownMenu.Content>
      </DropdownMenu.Portal>
    </DropdownMenu.Root>
  );
}
