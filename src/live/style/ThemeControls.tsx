// The theme controls that the style panel and the theme editor share: the text colour, the
// quick colour pairs, typography with the alignment toggles, and the transition. Each shows a
// theme and reports a change as a patch (or, for a pair, the pair); the caller decides where it
// goes (the selection at once, or the editor's draft). Half-typed colours and numbers change
// nothing (see colourText).
import { useEffect, useState, type ReactNode } from 'react';
import { IconButton } from '../../lib/ui/IconButton';
import { Popover } from '../../lib/ui/Popover';
import { Select } from '../../lib/ui/Select';
import { TextField } from '../../lib/ui/TextField';
import { THEME_FONTS, THEME_WEIGHTS, type Theme } from '../../model/theme';
import { typedThemeColour } from '../../render/colourText';
import { isCurrentPair, pairTooltip, QUICK_COLOUR_PAIRS, shownTransition, TRANSITION_OPTIONS, type ColourPair } from '../../render/themeChoices';
import { ColourPicker } from './ColourPicker';
import { DragNumberField } from './DragNumberField';

const FONT_OPTIONS = THEME_FONTS.map((font) => ({ value: font, label: font, fontFamily: font }));
const WEIGHT_OPTIONS = THEME_WEIGHTS.map((weight) => ({ value: weight, label: weight }));
// Icon names sit under an `icon` key so the build's icon-font subset finds them.
interface ToggleOption {
  value: string;
  icon: string;
  label: string;
}
const HORIZONTAL: readonly ToggleOption[] = [
  { value: 'left', icon: 'format_align_left', label: 'Alinhar à esquerda' },
  { value: 'center', icon: 'format_align_center', label: 'Centralizar' },
  { value: 'right', icon: 'format_align_right', label: 'Alinhar à direita' },
];
const VERTICAL: readonly ToggleOption[] = [
  { value: 'top', icon: 'vertical_align_top', label: 'No alto' },
  { value: 'center', icon: 'vertical_align_center', label: 'No meio' },
  { value: 'bottom', icon: 'vertical_align_bottom', label: 'Embaixo' },
];

export type ThemePatch = (patch: Partial<Theme>) => void;

export function Section({ title, children }: { title: string; children: ReactNode }) {
  return (
    <section className="flex flex-col gap-2">
      <h3 className="text-[11px] font-bold uppercase tracking-wide text-white/50">{title}</h3>
      {children}
    </section>
  );
}

function Toggle({ options, value, onChange }: { options: readonly ToggleOption[]; value: string; onChange: (value: string) => void }) {
  return (
    <div className="flex rounded-md border border-line">
      {options.map((option) => (
        <IconButton key={option.value} icon={option.icon} label={option.label} aria-pressed={value === option.value} onClick={() => onChange(option.value)}
          className={value === option.value ? 'bg-accent/30 text-white' : ''} />
      ))}
    </div>
  );
}

/** A colour as typed: the theme changes only once the text is a whole colour. */
export function ColourText({ label, value, onChange }: { label: string; value: string; onChange: (colour: string) => void }) {
  const [typed, setTyped] = useState(value);
  useEffect(() => setTyped(value), [value]);
  return (
    <TextField label={label} hideLabel value={typed} className="flex-1" onChange={(event) => {
      setTyped(event.target.value);
      const colour = typedThemeColour(event.target.value);
      if (colour) onChange(colour);
    }} />
  );
}

/** "Cor do Texto": a swatch opening the shared picker, and the colour as typed. */
export function TextColourField({ value, onChange }: { value: string; onChange: (colour: string) => void }) {
  return (
    <div className="flex items-end gap-2">
      <Popover
        trigger={<button type="button" aria-label="Escolher a cor do texto" className="h-9 w-9 shrink-0 rounded-md border border-white/20" style={{ background: value }} />}
        side="right" sideOffset={8} collisionPadding={12} className="">
        <ColourPicker value={value} onChange={onChange} />
      </Popover>
      <ColourText label="Cor do Texto" value={value} onChange={onChange} />
    </div>
  );
}

/** The eight background-over-text pairs; the theme's own pair is outlined. */
export function QuickColourPairs({ theme, onPick }: { theme: Theme; onPick: (pair: ColourPair) => void }) {
  return (
    <div className="grid grid-cols-8 gap-1.5">
      {QUICK_COLOUR_PAIRS.map((pair) => (
        <button key={pairTooltip(pair)} type="button" title={pairTooltip(pair)} aria-label={pairTooltip(pair)}
          aria-pressed={isCurrentPair(pair, theme)}
          onClick={() => onPick(pair)}
          className={`h-7 rounded-md border transition-transform ${isCurrentPair(pair, theme) ? 'scale-110 border-2 border-accent' : 'border-white/20'}`}
          style={{ background: `linear-gradient(135deg, ${pair.background} 50%, ${pair.text} 50%)` }} />
      ))}
    </div>
  );
}

/** Font, weight, size, line height, letter spacing and the two alignment toggles. */
export function TypographyControls({ theme, onChange }: { theme: Theme; onChange: ThemePatch }) {
  return (
    <>
      <Select label="Fonte" value={theme.fontFamily} options={FONT_OPTIONS} onValueChange={(fontFamily) => onChange({ fontFamily })} />
      <Select label="Peso" value={theme.fontWeight} options={WEIGHT_OPTIONS} onValueChange={(fontWeight) => onChange({ fontWeight })} />
      <div className="grid grid-cols-3 gap-1.5">
        <DragNumberField label="Tamanho" icon="format_size" value={theme.fontSize} min={1} onChange={(fontSize) => onChange({ fontSize })} />
        <DragNumberField label="Altura da linha" icon="format_line_spacing" value={theme.lineHeight} min={1} suffix="%" onChange={(lineHeight) => onChange({ lineHeight })} />
        <DragNumberField label="Espaçamento entre letras" icon="format_letter_spacing" value={theme.letterSpacing} step={0.5} onChange={(letterSpacing) => onChange({ letterSpacing })} />
      </div>
      <div className="flex gap-2">
        <Toggle options={HORIZONTAL} value={String(theme.textAlign)} onChange={(textAlign) => onChange({ textAlign })} />
        <Toggle options={VERTICAL} value={String(theme.verticalAlign)} onChange={(verticalAlign) => onChange({ verticalAlign })} />
      </div>
    </>
  );
}

/** The four transition labels; an unknown transition shows as "Fade (Suave)". */
export function TransitionSelect({ theme, onChange }: { theme: Theme; onChange: ThemePatch }) {
  return (
    <Select label="Transição" hideLabel value={shownTransition(String(theme.transitionType))} options={TRANSITION_OPTIONS}
      onValueChange={(transitionType) => onChange({ transitionType })} />
  );
}
