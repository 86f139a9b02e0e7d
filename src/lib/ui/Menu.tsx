// A drop-down menu opened from a trigger (a button that accepts a ref). Entries raise their
// action and close the menu; disabled entries are shown greyed and do nothing; headings
// caption the entries below them.
import { DropdownMenu } from 'radix-ui';
import type { ReactElement } from 'react';
import { isHeading, MENU_CONTENT_CLASS, MENU_HEADING_CLASS, MENU_SEPARATOR_CLASS, MenuEntryContent, menuItemClass, type MenuItem } from './menuParts';

export type { MenuEntry, MenuHeading, MenuItem } from './menuParts';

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
        <DropdownMenu.Content align={align} side={side} sideOffset={4} collisionPadding={8} className={MENU_CONTENT_CLASS}>
          {items.map((item, index) =>
            item === 'separator' ? (
              <DropdownMenu.Separator key={`separator-${index}`} className={MENU_SEPARATOR_CLASS} />
            ) : isHeading(item) ? (
              <DropdownMenu.Label key={`heading-${item.heading}`} className={MENU_HEADING_CLASS}>
                {item.heading}
              </DropdownMenu.Label>
            ) : (
              <DropdownMenu.Item key={item.label} disabled={item.disabled} onSelect={item.onSelect} className={menuItemClass(item)}>
                <MenuEntryContent entry={item} />
              </DropdownMenu.Item>
            ),
          )}
        </DropdownMenu.Content>
      </DropdownMenu.Portal>
    </DropdownMenu.Root>
  );
}
