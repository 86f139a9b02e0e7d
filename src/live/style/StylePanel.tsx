// The quick style panel: every control edits the selected item's effective theme and applies
// the result at once to the selection, so the outputs and previews follow while the operator
// adjusts. The controls themselves are shared with the theme editor (ThemeControls).
import { useCallback, useState } from 'react';
import { Button } from '../../lib/ui/Button';
import { IconButton } from '../../lib/ui/IconButton';
import { NoticeBar, type Notice } from '../../lib/ui/NoticeBar';
import type { Theme } from '../../model/theme';
import { withColourPair } from '../../render/themeChoices';
import { useLive } from '../control/useLive';
import { SaveThemeDialog } from './SaveThemeDialog';
import { QuickColourPairs, Section, TextColourField, TransitionSelect, TypographyControls } from './ThemeControls';
import { useApplyToAllOffered, useThemeOperations } from './useThemeOperations';

const NOTICE_MS = 3500;

export interface StylePanelProps {
  /** The layout editor; absent until it exists. */
  onOpenEditor?: () => void;
  /** The theme gallery; absent until it exists. */
  onOpenGallery?: () => void;
}

export function StylePanel({ onOpenEditor, onOpenGallery }: StylePanelProps) {
  const theme = useLive((s) => s.derived.previewTheme);
  const operations = useThemeOperations();
  const applyToAllOffered = useApplyToAllOffered();
  const [saving, setSaving] = useState(false);
  const [notice, setNotice] = useState<Notice | null>(null);
  const closeNotice = useCallback(() => setNotice(null), []);
  const change = (patch: Partial<Theme>) => operations.applyToSelection({ ...operations.selectionTheme(), ...patch });

  return (
    <div data-testid="style-panel" className="flex flex-col gap-4 p-3">
      <header className="flex items-center gap-2">
        <h2 className="flex-1 text-sm font-bold">Tema</h2>
        {onOpenEditor && <Button variant="ghost" icon="layers" title="Abrir o editor de layout (camadas, posição, sombra)" onClick={onOpenEditor}>EDITOR</Button>}
        {onOpenGallery && <IconButton icon="palette" label="Galeria de Temas Salvos" onClick={onOpenGallery} />}
      </header>
      <NoticeBar notice={notice} onClose={closeNotice} successMs={NOTICE_MS} />
      <Section title="Cor do Texto">
        <TextColourField value={theme.textColor} onChange={(textColor) => change({ textColor })} />
      </Section>
      <Section title="Temas Predefinidos">
        <QuickColourPairs theme={theme} onPick={(pair) => operations.applyToSelection(withColourPair(operations.selectionTheme(), pair))} />
      </Section>
      <Section title="Tipografia">
        <TypographyControls theme={theme} onChange={change} />
      </Section>
      <Section title="Transição">
        <TransitionSelect theme={theme} onChange={change} />
      </Section>
      <footer className="flex flex-col gap-2 border-t border-line pt-3">
        <Button icon="bookmark_add" title="Salvar esta configuração como um novo modelo em Documentos" onClick={() => setSaving(true)}>Salvar Tema</Button>
        {applyToAllOffered && (
          <>
            <Button variant="primary" onClick={operations.applyToAll}>Aplicar a Todos</Button>
            <p className="text-[11px] text-white/50">Copia o fundo e tipografia deste item para todos os outros itens da programação.</p>
          </>
        )}
      </footer>
      {saving && (
        <SaveThemeDialog theme={operations.selectionTheme} onClose={() => setSaving(false)} onSaved={(name) => {
          setSaving(false);
          setNotice({ text: `Tema "${name}" salvo em Meus Temas!`, success: true });
        }} />
      )}
    </div>
  );
}
