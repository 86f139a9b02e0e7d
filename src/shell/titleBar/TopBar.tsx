// The main window's own title bar (the window has no native one): 40 px across the top, above
// the dialogs (which start below it) and below the toasts. Its left part is the window's drag
// region: the host moves the window when it is dragged and maximises or restores it on a
// double-click, while the controls inside keep their clicks. With a session it carries the
// menus, the update notice and the profile menu; without one, only the icon (and, in the
// desktop host, the window buttons). Every menu entry only raises an operation of the root.
import type { ComponentType } from 'react';
import { IconButton } from '../../lib/ui/IconButton';
import { Menu } from '../../lib/ui/Menu';
import { MenuBar } from '../../lib/ui/MenuBar';
import { isShell } from '../../platform/bridge';
import { DRAG_REGION_ATTRIBUTE } from '../../platform/hostWindow';
import { appMenus, moreOptionsItems } from './appMenus';
import type { TopBarContext, TopBarOperations } from './topBarOperations';
import { UpdateNotice } from './UpdateNotice';
import { useNarrowWindow } from './useNarrowWindow';
import { useUpdateNotice, type UpdateCheck } from './useUpdateNotice';
import { WindowButtons } from './WindowButtons';

/** The account's profile button and menu, drawn in the bar while there is a session. */
export interface ProfileMenuProps {
  userEmail: string | null;
  onLogout?: () => void;
}

export interface TopBarProps extends TopBarOperations, TopBarContext {
  checkForUpdate: UpdateCheck;
  ProfileMenu?: ComponentType<ProfileMenuProps>;
}

const dragRegion = { [DRAG_REGION_ATTRIBUTE]: '' };

export function TopBar({ checkForUpdate, ProfileMenu, ...props }: TopBarProps) {
  const notice = useUpdateNotice(checkForUpdate);
  const narrow = useNarrowWindow();
  const { hasSession, userEmail, onLogout } = props;

  return (
    <header
      data-above-dialogs
      data-testid="top-bar"
      className="pointer-events-auto fixed inset-x-0 top-0 z-[450] flex h-10 items-center border-b border-line bg-surface select-none"
    >
      <div {...dragRegion} className="flex h-full min-w-0 flex-1 items-center gap-2 pl-3">
        <img src="/fav.png" alt="HinovaPro" className="h-5 w-auto" draggable={false} />
        {hasSession &&
          (narrow ? (
            <Menu trigger={<IconButton icon="more_vert" label="Mais Opções" />} items={moreOptionsItems(props, props)} />
          ) : (
            <MenuBar label="Menu principal" menus={appMenus(props, props)} />
          ))}
        {hasSession && notice && <UpdateNotice info={notice} />}
      </div>
      {hasSession && props.onPhoneRemote && (
        <div className="flex h-full items-center pl-2">
          <IconButton icon="qr_code_2" label="Controle remoto" onClick={props.onPhoneRemote} />
        </div>
      )}
      {hasSession && ProfileMenu && (
        <div className="flex h-full items-center px-2">
          <ProfileMenu userEmail={userEmail} onLogout={onLogout} />
        </div>
      )}
      {isShell() && <WindowButtons />}
    </header>
  );
}
