// The quick style panel: every control edits the selected item's effective theme and applies
// the result at once to the selection, so the outputs and previews follow while the operator
// adjusts. Half-typed colours and numbers change nothing (see colourText).
import { useCallback, useEffect, useState, type ReactNode } from 'react';
import { Button } from '../../lib/ui/Button';
import { IconButton } from '../../lib/ui/IconButton';
import { NoticeBar, type Notice } from '../../lib/ui/NoticeBar';
import { Popover } from '../../lib/ui/Popover';
import { Select } from '../../lib/ui/Select';
import { TextField } from '../../lib/ui/TextField';
import { THEME_FONTS, THEME_WEIGHTS, type Theme } from '../../model/theme';
import { typedThemeColour } from '../../render/colourText';
import {
  isCurrentPair, pairTooltip, QUICK_COLOUR_PAIRS, shownTransition, TRANSITION_OPTIONS, withColourPair,
} from '../../render/themeChoices';
import { useLive } from '../control/useLive';
import { ColourPicker } from './ColourPicker';
import { DragNumberField } from './DragNumberField';
import { SaveThemeDialog } from './SaveThemeDialog';
import { useApplyToAllOffered, useThemeOperations } from './useThemeOperations';

const NOTICE_MS = 3500;
const FONT_OPTIONS = THEME_FONTS.map((font) => ({ value: font, label: font, fontFamily: font }));
const WEIGHT_OPTIONS = THEME_WEIGHTS.map((weight) => ({ value: weight, label: weight }));
const HORIZONTAL = [['left', 'format_align_left', 'Alinhar à esquerda'], ['center', 'format_align_center', 'Centralizar'], ['right', 'format_align_right', 'Alinhar à direita']] as const;
const VERTICAL = [['top', 'vertical_align_top', 'No alto'], ['center', 'vertical_align_center', 'No meio'], ['bottom', 'vertical_align_bottom', 'Embaixo']] as const;

export interface StylePanelProps {
  /** The layout editor; absent until it exists. */
  onOpenEditor?: () => void;
  /** The theme gallery; absent until it exists. */
  onOpenGallery?: () => void;
}

function Section({ title, children }: { title: string; children: ReactNode }) {
  return (
    <section className="flex flex-col gap-2">
      <h3 className="text-[11px] font-bold uppercase tracking-wide text-white/50">{title}</h3>
      {children}
    </section>
  );
}

function Toggle({ options, value, onChange }: { options: readonly (readonly [string, string, string])[]; value: string; onChange: (value: string) => void }) {
  return (
    <div className="flex rounded-md border border-line">
      {options.map(([option, icon, label]) => (
        <IconButton key={option} icon={icon} label={label} aria-pressed={value === option} onClick={() => onChange(option)}
          className={value === option ? 'bg-accent/30 text-white' : ''} />
      ))}
    </div>
  );
}

function TextColourField({ value, onChange }: { value: string; onChange: (colour: string) => void }) {
  const [typed, setTyped] = useState(value);
  useEffect(() => setTyped(value), [value]);
  return (
    <div className="flex items-end gap-2">
      <Popover
        trigger={<button type="button" aria-label="Escolher a cor do texto" className="h-9 w-9 shrink-0 rounded-md border border-white/20" style={{ background: value }} />}
        side="right" sideOffset={8} collisionPadding={12} className="">
        <ColourPicker value={value} onChange={onChange} />
      </Popover>
      <TextField label="Cor do Texto" hideLabel value={typed} className="flex-1" onChange={(event) => {
        setTyped(event.target.value);
        const colour = typedThemeColour(event.target.value);
        if (colour) onChange(colour);
      }} />
    </div>
  );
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
        <div className="grid grid-cols-8 gap-1.5">
          {QUICK_COLOUR_PAIRS.map((pair) => (
            <button key={pairTooltip(pair)} type="button" title={pairTooltip(pair)} aria-label={pairTooltip(pair)}
              aria-pressed={isCurrentPair(pair, theme)}
              onClick={() => operations.applyToSelection(withColourPair(operations.selectionTheme(), pair))}
              className={`h-7 rounded-md border transition-transform ${isCurrentPair(pair, theme) ? 'scale-110 border-2 border-accent' : 'border-white/20'}`}
              style={{ background: `linear-gradient(135deg, ${pair.background} 50%, ${pair.text} 50%)` }} />
          ))}
        </div>
      </Section>
      <Section title="Tipografia">
        <Select label="Fonte" value={theme.fontFamily} options={FONT_OPTIONS} onValueChange={(fontFamily) => change({ fontFamily })} />
        <Select label="Peso" value={theme.fontWeight} options={WEIGHT_OPTIONS} onValueChange={(fontWeight) => change({ fontWeight })} />
        <div className="grid grid-cols-3 gap-1.5">
          <DragNumberField label="Tamanho" icon="format_size" value={theme.fontSize} min={1} onChange={(fontSize) => change({ fontSize })} />
          <DragNumberField label="Altura da linha" icon="format_line_spacing" value={theme.lineHeight} min={1} suffix="%" onChange={(lineHeight) => change({ lineHeight })} />
          <DragNumberField label="Espaçamento entre letras" icon="format_letter_spacing" value={theme.letterSpacing} step={0.5} onChange={(letterSpacing) => change({ letterSpacing })} />
        </div>
        <div className="flex gap-2">
          <Toggle options={HORIZONTAL} value={String(theme.textAlign)} onChange={(textAlign) => change({ textAlign })} />
          <Toggle options={VERTICAL} value={String(theme.verticalAlign)} onChange={(verticalAlign) => change({ verticalAlign })} />
        </div>
      </Section>
      <Section title="Transição">
        <Select label="Transição" hideLabel value={shownTransition(String(theme.transitionType))} options={TRANSITION_OPTIONS}
          onValueChange={(transitionType) => change({ transitionType })} />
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
