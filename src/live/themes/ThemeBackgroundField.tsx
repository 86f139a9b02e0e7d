// The theme editor's "Background": a swatch that floats the background picker beside the column,
// then what the background is (the effect, the picture's name, or the colour as editable text)
// and, over an effect or picture, the button that goes back to the plain colour.
import { IconButton } from '../../lib/ui/IconButton';
import { applyBackgroundChoice, type Theme } from '../../model/theme';
import { FloatingBackgroundPicker, type BackgroundPickerProps } from '../../render/backgrounds/BackgroundPicker';
import { backgroundLabel, withoutBackground } from '../../render/editors/themeEditor';
import { ThemeThumbnail } from '../../render/ThemeThumbnail';
import { ColourText } from '../style/ThemeControls';

/** What the picker needs from the window besides the theme. */
export type PickerSources = Pick<BackgroundPickerProps, 'ColourPicker' | 'upload' | 'scheduleMedia'>;

export interface ThemeBackgroundFieldProps {
  theme: Theme;
  onChange: (theme: Theme) => void;
  picker: PickerSources;
}

export function ThemeBackgroundField({ theme, onChange, picker }: ThemeBackgroundFieldProps) {
  const label = backgroundLabel(theme);
  return (
    <div className="flex items-center gap-2">
      <FloatingBackgroundPicker
        {...picker}
        theme={theme}
        offerEffects
        onChoice={(choice) => onChange(applyBackgroundChoice(theme, choice))}
        trigger={
          <button type="button" aria-label="Escolher o fundo" className="w-16 shrink-0 overflow-hidden rounded-md border border-white/20">
            <ThemeThumbnail theme={theme} emptyIcon={null} />
          </button>
        }
      />
      {label.kind === 'colour' ? (
        <ColourText label="Cor de fundo" value={theme.backgroundColor} onChange={(backgroundColor) => onChange({ ...theme, backgroundColor })} />
      ) : (
        <>
          <span data-testid="background-label" className="min-w-0 flex-1 truncate text-sm">{label.label}</span>
          <IconButton icon="format_color_reset" label="Remover fundo e voltar à cor padrão" onClick={() => onChange(withoutBackground(theme))} />
        </>
      )}
    </div>
  );
}
