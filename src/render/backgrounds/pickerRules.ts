// Where the background picker opens and what its toggles start on, from the theme it shows. Pure.
import type { Theme } from '../../model/theme';
import { effectIdOf, SHADER_PRESETS, type ShaderPreset } from '../shaderPresets';
import { backgroundMediaOf } from '../backgroundSource';

export type PickerTab = 'colours' | 'media' | 'shaders';
export type OfferedCategory = 'static' | 'animated';
export type MediaKind = 'images' | 'videos';

type Background = Pick<Theme, 'shaderId' | 'backgroundImage'>;

const hasEffect = (theme: Background) => typeof theme.shaderId === 'string' && theme.shaderId !== '';

/** "Shaders" for an effect (where offered), "Mídia" for a picture or video, else "Cores". */
export function openingTab(theme: Background, offerEffects: boolean): PickerTab {
  if (offerEffects && hasEffect(theme)) return 'shaders';
  return backgroundMediaOf(theme) ? 'media' : 'colours';
}

/** The preset the theme's effect is, when the picker lists it. */
export function currentPreset(theme: Background): ShaderPreset | undefined {
  if (!hasEffect(theme)) return undefined;
  const id = effectIdOf(theme.shaderId!);
  return SHADER_PRESETS.find((preset) => preset.id === id);
}

/** The category of the theme's effect when it is offered, else "Estáticos". */
export function openingCategory(theme: Background): OfferedCategory {
  return currentPreset(theme)?.category === 'animated' ? 'animated' : 'static';
}

/** "Vídeos" when the background is a video, else "Imagens". */
export const openingMediaKind = (theme: Background): MediaKind =>
  backgroundMediaOf(theme)?.kind === 'video' ? 'videos' : 'images';

export const presetsOf = (category: OfferedCategory): ShaderPreset[] => SHADER_PRESETS.filter((preset) => preset.category === category);
