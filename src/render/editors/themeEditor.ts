// The theme editor's rules, apart from its screen: where a draft starts, what its background
// field says, whether it changed, and what a save asks of the saved-theme store.
import { defaultTheme, normaliseShaderId, normaliseTheme, type Theme } from '../../model/theme';
import type { SavedThemeEntry } from '../builtinThemes';
import { SHADER_PRESETS } from '../shaderPresets';

export interface ThemeDraft {
  name: string;
  description: string;
  theme: Theme;
  /**
   * The entry a save replaces: the one opened for editing (a built-in's id makes a copy), or the
   * entry an earlier save left in memory when the file could not be written, so a retry does not
   * make a twin.
   */
  entryId: string | null;
}

export const NO_NAME = 'Por favor, informe o nome do tema.';

/** "Criar Novo Modelo" and "Novo Tema". */
export function newThemeDraft(): ThemeDraft {
  return {
    name: 'Novo Modelo de Slide',
    description: 'Tema personalizado para projeção de músicas',
    theme: defaultTheme(),
    entryId: null,
  };
}

/** A card's edit button: the entry over the default theme. */
export function draftOfEntry(entry: SavedThemeEntry): ThemeDraft {
  return { name: entry.name, description: entry.description ?? '', theme: normaliseTheme(entry.theme), entryId: entry.id };
}

/** Text with object keys sorted, so two drafts compare by content whatever order edits left. */
function canonical(value: unknown): string {
  if (Array.isArray(value)) return `[${value.map(canonical).join(',')}]`;
  if (value !== null && typeof value === 'object') {
    const fields = Object.entries(value).filter(([, field]) => field !== undefined).sort(([a], [b]) => (a < b ? -1 : 1));
    return `{${fields.map(([key, field]) => `${JSON.stringify(key)}:${canonical(field)}`).join(',')}}`;
  }
  return JSON.stringify(value) ?? 'null';
}

/** Whether leaving would lose work: the name, description or theme differ from the start. */
export function draftChanged(start: ThemeDraft, current: ThemeDraft): boolean {
  return start.name !== current.name || start.description !== current.description || canonical(start.theme) !== canonical(current.theme);
}

export type ThemeSaveRequest =
  | { ok: false; message: string }
  | { ok: true; name: string; description: string | undefined; theme: Theme; id: string | undefined };

/** What "Salvar Modelo" hands the store; a blank name saves nothing. */
export function saveRequest(draft: ThemeDraft): ThemeSaveRequest {
  const name = draft.name.trim();
  if (name === '') return { ok: false, message: NO_NAME };
  return { ok: true, name, description: draft.description.trim() || undefined, theme: draft.theme, id: draft.entryId ?? undefined };
}

export const savedNotice = (name: string) => `Tema "${name}" salvo no arquivo local com sucesso!`;

export type BackgroundLabel =
  | { kind: 'effect'; label: string }
  | { kind: 'picture'; label: string }
  | { kind: 'colour' };

const PEXELS_PREFIX = 'abstract wallpaper';

/** Percent escapes decoded; a name that is not valid escaping shows as written. */
function decodedOrAsWritten(text: string): string {
  try {
    return decodeURIComponent(text);
  } catch {
    return text;
  }
}

/**
 * A picture's file name: the last part of the address before any "?", whether the parts are
 * split by "/" (addresses) or "\" (Windows paths).
 */
export function pictureName(address: string): string {
  const path = address.split('?', 1)[0]!;
  return decodedOrAsWritten(path.split(/[/\\]/).at(-1) ?? '');
}

/** The words beside the background swatch: the effect, the picture, or the colour field. */
export function backgroundLabel(theme: Pick<Theme, 'shaderId' | 'backgroundImage'>): BackgroundLabel {
  if (theme.shaderId) {
    const id = normaliseShaderId(theme.shaderId);
    return { kind: 'effect', label: SHADER_PRESETS.find((preset) => preset.id === id)?.label ?? 'Shader' };
  }
  if (theme.backgroundImage) {
    const name = pictureName(theme.backgroundImage);
    if (name === '') return { kind: 'picture', label: 'Imagem de Fundo' };
    return { kind: 'picture', label: name.toLowerCase().startsWith(PEXELS_PREFIX) ? 'Papel de Parede Pexels' : name };
  }
  return { kind: 'colour' };
}

/** "Remover fundo e voltar à cor padrão": no picture, no effect, no effect parameters. */
export function withoutBackground(theme: Theme): Theme {
  return { ...theme, backgroundImage: null, shaderId: null, shaderProps: {} };
}
