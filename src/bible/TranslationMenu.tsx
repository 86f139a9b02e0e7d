// The translation button of a Bible item on the live control screen ("BÍBLIA: NVI"): it opens,
// above itself, the ten translations under their services' headings, the item's one checked.
import { Button } from '../lib/ui/Button';
import { ChoiceMenu, type ChoiceGroup } from '../lib/ui/ChoiceMenu';
import { normaliseVersion, TRANSLATION_GROUPS, versionBadge } from './translations';

const GROUPS: readonly ChoiceGroup[] = TRANSLATION_GROUPS.map((group) => ({
  heading: group.heading,
  choices: group.translations.map((translation) => ({ value: translation.code, label: translation.label })),
}));

export interface TranslationMenuProps {
  /** The item's version; "NVI" when absent. */
  version: string | undefined;
  onChoose: (code: string) => void;
}

export function TranslationMenu({ version, onChoose }: TranslationMenuProps) {
  return (
    <ChoiceMenu
      side="top"
      groups={GROUPS}
      value={normaliseVersion(version)}
      onChoose={onChoose}
      trigger={
        <Button variant="secondary" icon="menu_book" className="h-8 px-3 text-xs tracking-wide">
          BÍBLIA: {versionBadge(version)}
        </Button>
      }
    />
  );
}
