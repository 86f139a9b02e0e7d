// A row of menu titles, as in a desktop program's title bar: a click on a title opens its menu
// and closes the others, a second click closes it, moving the pointer over another title while
// one is open switches to it, and a press anywhere outside closes them. Entries may open a
// submenu; a title may carry a small dot (something new inside).
import { Menubar } from 'radix-ui';
import { isHeading, MENU_CONTENT_CLASS, MENU_HEADING_CLASS, MENU_SEPARATOR_CLASS, MenuEntryContent, menuItemClass, type MenuItem } from './menuParts';

export interface MenuBarMenu {
  title: string;
  items: readonly MenuItem[];
  /** Shows a small accent dot on the title. */
  dot?: boolean;
}

function MenuItems({ items }: { items: readonly MenuItem[] }) {
  return items.map((item, index) => {
    if (item === 'separator') return <Menubar.Separator key={`separator-${index}`} className={MENU_SEPARATOR_CLASS} />;
    if (isHeading(item))
      return (
        <Menubar.Label key={`heading-${item.heading}`} className={MENU_HEADING_CLASS}>
          {item.heading}
        </Menubar.Label>
      );
    if (item.submenu)
      return (
        <Menubar.Sub key={item.label}>
          <Menubar.SubTrigger disabled={item.disabled} className={menuItemClass(item)}>
            <MenuEntryContent entry={item} />
          </Menubar.SubTrigger>
          <Menubar.Portal>
            <Menubar.SubContent sideOffset={4} collisionPadding={8} className={MENU_CONTENT_CLASS}>
              <MenuItems items={item.submenu} />
            </Menubar.SubContent>
          </Menubar.Portal>
        </Menubar.Sub>
      );
    return (
      <Menubar.Item key={item.label} disabled={item.disabled} onSelect={item.onSelect} className={menuItemClass(item)}>
        <MenuEntryContent entry={item} />
      </Menubar.Item>
    );
  });
}

export function MenuBar({ label, menus }: { label: string; menus: readonly MenuBarMenu[] }) {
  return (
    <Menubar.Root aria-label={label} className="flex h-full items-center gap-0.5">
      {menus.map((menu) => (
        <Menubar.Menu key={menu.title}>
          <Menubar.Trigger className="relative inline-flex h-7 items-center rounded-md px-2.5 text-[13px] text-white/70 outline-none select-none hover:bg-white/10 hover:text-white focus-visible:ring-2 focus-visible:ring-accent/70 data-[state=open]:bg-white/10 data-[state=open]:text-white">
            {menu.title}
            {menu.dot && <span data-testid="menu-dot" className="absolute top-1 right-1 size-1.5 rounded-full bg-accent" />}
          </Menubar.Trigger>
          <Menubar.Portal>
            <Menubar.Content sideOffset={4} collisionPadding={8} className={MENU_CONTENT_CLASS}>
              <MenuItems items={menu.items} />
            </Menubar.Content>
          </Menubar.Portal>
        </Menubar.Menu>
      ))}
    </Menubar.Root>
  );
}
