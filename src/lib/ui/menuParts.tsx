// What the drop-down menu and the menu bar share: the entry type, the look of a list and of
// one entry. Each primitive (DropdownMenu, Menubar) draws its own items with these.
import type { ReactNode } from 'react';
import { Badge } from './Badge';
import { Icon } from './Icon';

export interface MenuEntry {
  label: string;
  icon?: string;
  /** Shortcut hint shown at the right ("Ctrl+S"); informative only. */
  hint?: string;
  /** A small label after the text ("Novo"). */
  badge?: string;
  disabled?: boolean;
  danger?: boolean;
  onSelect?: () => void;
  /** Entries of a submenu opened from this one (menu bar only; onSelect is then unused). */
  submenu?: readonly MenuItem[];
}

/** A caption over the entries that follow it. */
export interface MenuHeading {
  heading: string;
}

export type MenuItem = MenuEntry | MenuHeading | 'separator';

export const isHeading = (item: MenuItem): item is MenuHeading => typeof item === 'object' && 'heading' in item;

export const MENU_CONTENT_CLASS =
  'pointer-events-auto z-[1000] min-w-[200px] rounded-lg border border-line bg-surface-raised p-1 shadow-xl';

export const menuItemClass = (entry: MenuEntry) =>
  `flex h-8 cursor-default items-center gap-2 rounded-md px-2 text-sm outline-none select-none data-[disabled]:opacity-40 data-[highlighted]:bg-white/10 data-[state=open]:bg-white/10 ${entry.danger ? 'text-danger' : 'text-white/85'}`;

export const MENU_SEPARATOR_CLASS = 'my-1 h-px bg-line';
export const MENU_HEADING_CLASS = 'px-2 pt-2 pb-1 text-[10px] font-bold tracking-wide text-white/40 uppercase';

/** The inside of one entry: icon, text, badge, then the hint (or the submenu arrow). */
export function MenuEntryContent({ entry }: { entry: MenuEntry }): ReactNode {
  return (
    <>
      {entry.icon && <Icon name={entry.icon} size={18} className="text-white/50" />}
      <span className="flex-1">{entry.label}</span>
      {entry.badge && <Badge tone="accent">{entry.badge}</Badge>}
      {entry.hint && <span className="text-xs text-white/35">{entry.hint}</span>}
      {entry.submenu && <Icon name="chevron_right" size={16} className="text-white/40" />}
    </>
  );
}
