// The theme editor, shown by the gallery in place of its grid: the properties column on the
// left, the live preview on the right. It edits a draft held by its caller and reports every
// change; saving, leaving and applying are the caller's.
import type { ReactNode } from 'react';
import { Button } from '../../lib/ui/Button';
import { TextField } from '../../lib/ui/TextField';
import type { Theme } from '../../model/theme';
import type { ThemeDraft } from '../../render/editors/themeEditor';
import { withColourPair } from '../../render/themeChoices';
import { QuickColourPairs, Section, TextColourField, TransitionSelect, TypographyControls } from '../style/ThemeControls';
import { ThemeBackgroundField, type PickerSources } from './ThemeBackgroundField';
import { ThemeEditorPreview } from './ThemeEditorPreview';

export interface ThemeEditorProps {
  draft: ThemeDraft;
  onChange: (draft: ThemeDraft) => void;
  saving: boolean;
  /** "Voltar à galeria" and "Cancelar". */
  onLeave: () => void;
  onSave: () => void;
  /** "Esta Música"; disabled without a selected song or item. */
  onApplyToSong?: () => void;
  onApplyToSchedule: () => void;
  picker: PickerSources;
}

function Heading({ children }: { children: ReactNode }) {
  return <h3 className="text-xs font-bold tracking-wide text-white/60">{children}</h3>;
}

export function ThemeEditor({ draft, onChange, saving, onLeave, onSave, onApplyToSong, onApplyToSchedule, picker }: ThemeEditorProps) {
  const { theme } = draft;
  const setTheme = (next: Theme) => onChange({ ...draft, theme: next });
  const patch = (fields: Partial<Theme>) => setTheme({ ...theme, ...fields });

  return (
    <div data-testid="theme-editor" className="flex min-h-0 gap-5">
      <aside className="flex w-[340px] shrink-0 flex-col gap-4">
        <header className="flex items-center gap-2">
          <span className="flex-1"><Heading>PROPRIEDADES DO TEMA</Heading></span>
          <Button variant="ghost" icon="arrow_back" onClick={onLeave}>Voltar à galeria</Button>
        </header>
        <TextField label="Nome do Tema *" placeholder="Ex: Culto Jovem Neon" value={draft.name} onChange={(event) => onChange({ ...draft, name: event.target.value })} />
        <TextField label="Descrição" placeholder="Breve descrição do estilo" value={draft.description}
          onChange={(event) => onChange({ ...draft, description: event.target.value })} />
        <Section title="Background">
          <ThemeBackgroundField theme={theme} onChange={setTheme} picker={picker} />
        </Section>
        <Section title="Cores Rápidas">
          <QuickColourPairs theme={theme} onPick={(pair) => setTheme(withColourPair(theme, pair))} />
        </Section>
        <Section title="Cor do Texto">
          <TextColourField value={theme.textColor} onChange={(textColor) => patch({ textColor })} />
        </Section>
        <Section title="Tipografia">
          <TypographyControls theme={theme} onChange={patch} />
        </Section>
        <Section title="Transição">
          <TransitionSelect theme={theme} onChange={patch} />
        </Section>
        <Section title="Aplicar na Sessão">
          <div className="grid grid-cols-2 gap-2">
            <Button icon="music_note" title="Aplicar configurações à música atual" disabled={!onApplyToSong} onClick={onApplyToSong}>Esta Música</Button>
            <Button icon="playlist_play" title="Aplicar configurações a toda a programação" onClick={onApplyToSchedule}>Toda a Lista</Button>
          </div>
        </Section>
      </aside>
      {/* The preview and the save stay in view while the column scrolls. */}
      <section className="sticky top-0 flex min-w-0 flex-1 flex-col gap-3 self-start">
        <Heading>PRÉ-VISUALIZAÇÃO EM TEMPO REAL</Heading>
        <ThemeEditorPreview theme={theme} />
        <footer className="flex justify-end gap-2 border-t border-line pt-3">
          <Button variant="ghost" onClick={onLeave}>Cancelar</Button>
          <Button variant="primary" icon="save" title="Salvar modelo no arquivo de temas" disabled={saving} onClick={onSave}>
            {saving ? 'Salvando...' : 'Salvar Modelo'}
          </Button>
        </footer>
      </section>
    </div>
  );
}
