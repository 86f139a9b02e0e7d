// What the main area shows once the session check has answered: the login screen without a
// session, the waiting view while the sign-in load runs, then the workspace. The profile menu
// lives in the title bar.
import type { ReactNode } from 'react';
import { LoginScreen } from './LoginScreen';
import { SyncingView } from './SyncingView';
import { useAccount } from './useAccount';
import { useWorkingSet } from '../../live/useWorkingSet';

export function AccountGate({ children }: { children: ReactNode }) {
  const signedIn = useAccount((state) => state.session !== null);
  const syncing = useWorkingSet((state) => state.syncing);
  if (!signedIn) return <LoginScreen />;
  return (
    <div className="relative h-full w-full" data-testid="signed-in">
      {syncing ? <SyncingView /> : children}
    </div>
  );
}
