// The waiting view while the sign-in load runs.
import { Icon } from '../../lib/ui/Icon';

export function SyncingView() {
  return (
    <main className="flex h-full w-full flex-col items-center justify-center gap-3 bg-[#09090B] text-white" data-testid="syncing-view">
      <Icon name="cloud_sync" size={48} className="animate-pulse text-accent" />
      <h1 className="text-lg font-semibold">Sincronizando com a Nuvem</h1>
      <p className="text-sm text-white/60">Buscando suas programações e repertórios...</p>
    </main>
  );
}
