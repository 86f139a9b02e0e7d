// "BÍBLIA: NVI" in the centre panel's footer for the selected passage: choosing a translation
// makes it the active one and refetches the passage in it.
import { TranslationMenu } from '../../bible/TranslationMenu';
import { useLive } from '../control/useLive';
import { useBibleActions } from './useBible';

export function PassageTranslationMenu() {
  const version = useLive((s) => (s.derived.selectedSource?.type === 'bible' ? s.derived.selectedSource.version : undefined));
  const { switchVersion } = useBibleActions();
  return <TranslationMenu version={version} onChoose={(code) => void switchVersion(code)} />;
}
