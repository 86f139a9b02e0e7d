// The profile button of the title bar: the user's initials on a white square, and a menu with
// the address, the backend settings and "Sair" (which signs out this computer only).
import { useState } from 'react';
import { Menu } from '../../lib/ui/Menu';
import { initials } from '../../data/account/initials';
import { useAccount, useAccountActions } from './useAccount';
import { BackendSettingsDialog } from './BackendSettingsDialog';

export function ProfileMenu() {
  const email = useAccount((state) => state.session?.user.email ?? null);
  const { signOut } = useAccountActions();
  const [settingsOpen, setSettingsOpen] = useState(false);
  return (
    <>
      <Menu
        align="end"
        trigger={
          <button
            type="button"
            aria-label="Perfil"
            data-testid="profile-button"
            className="flex h-7 w-7 items-center justify-center rounded-md bg-white text-xs font-bold text-black outline-none focus-visible:ring-2 focus-visible:ring-accent/70"
          >
            {initials(email)}
          </button>
        }
        items={[
          { label: email ?? 'Usuário', disabled: true },
          'separator',
          { label: 'Servidor de dados', icon: 'dns', onSelect: () => setSettingsOpen(true) },
          { label: 'Sair', icon: 'logout', danger: true, onSelect: () => void signOut() },
        ]}
      />
      <BackendSettingsDialog open={settingsOpen} onClose={() => setSettingsOpen(false)} />
    </>
  );
}
