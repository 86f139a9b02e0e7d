// The Bible search of the live screen, open while the Bible slice says so: mounted once beside
// the screen, opened by "Adicionar Versículos".
import { BibleSearchDialog } from '../../bible/BibleSearchDialog';
import { useBible, useBibleActions } from './useBible';

export function BibleSearchMount() {
  const open = useBible((s) => s.searchId !== null);
  const version = useBible((s) => s.source.version);
  const { closeSearch, addPassage } = useBibleActions();
  return <BibleSearchDialog open={open} version={version} onClose={closeSearch} onAddPassage={addPassage} />;
}
