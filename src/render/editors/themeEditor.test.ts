import { describe, expect, it } from 'vitest';
import { defaultTheme } from '../../model/theme';
import { builtinThemes } from '../builtinThemes';
import { backgroundLabel, draftChanged, draftOfEntry, newThemeDraft, NO_NAME, saveRequest } from './themeEditor';

describe('the background label', () => {
  it.each([
    ['an address that is not valid escaping shows as written', 'C:/fotos/%E0%A4%A.jpg', '%E0%A4%A.jpg'],
    ['escapes are decoded and the query dropped', 'https://cdn.example/fotos/p%C3%B4r%20do%20sol.jpg?w=1920&h=1080', 'pôr do sol.jpg'],
    ['a Pexels wallpaper has its own name', 'https://images.example/photos/1/abstract%20wallpaper%20azul.jpeg?auto=compress', 'Papel de Parede Pexels'],
    ['a Windows path splits at "\\"', 'C:\\Users\\Ana\\Documents\\HinovaPro\\midia\\cruz.png', 'cruz.png'],
    ['mixed separators take the last part', 'C:\\midia/fundos\\luz.webp', 'luz.webp'],
    ['an address that is only a query has no name', '?', 'Imagem de Fundo'],
    ['a lone "\\" has no name', '\\', 'Imagem de Fundo'],
  ])('%s', (_case, backgroundImage, label) => {
    expect(backgroundLabel({ backgroundImage, shaderId: null })).toEqual({ kind: 'picture', label });
  });

  it('names an effect by its label, an unknown one "Shader", and otherwise leaves the colour field', () => {
    expect(backgroundLabel({ shaderId: 'godRays', backgroundImage: null })).toEqual({ kind: 'effect', label: 'God Rays' });
    expect(backgroundLabel({ shaderId: 'efeito-novo', backgroundImage: null })).toEqual({ kind: 'effect', label: 'Shader' });
    expect(backgroundLabel({ shaderId: null, backgroundImage: '' })).toEqual({ kind: 'colour' });
  });
});

describe('saving a draft', () => {
  it('a blank name asks for one and hands nothing to the store', () => {
    expect(saveRequest({ ...newThemeDraft(), name: ' \t ' })).toEqual({ ok: false, message: NO_NAME });
  });

  it('trims the texts, drops a blank description and keeps the edited entry\'s id', () => {
    const esmeralda = builtinThemes().find((entry) => entry.id === 'builtin-esmeralda')!;
    const draft = { ...draftOfEntry(esmeralda), name: '  Esmeralda Noite ', description: '   ' };
    expect(saveRequest(draft)).toEqual({ ok: true, name: 'Esmeralda Noite', description: undefined, theme: esmeralda.theme, id: 'builtin-esmeralda' });
    expect(saveRequest(newThemeDraft())).toMatchObject({ ok: true, name: 'Novo Modelo de Slide', id: undefined });
  });
});

describe('whether a draft changed', () => {
  it('compares by content, whatever the order of the fields', () => {
    const start = newThemeDraft();
    const reordered = { ...start, theme: Object.fromEntries(Object.entries(defaultTheme()).reverse()) as typeof start.theme };
    expect(draftChanged(start, reordered)).toBe(false);
    expect(draftChanged(start, { ...start, description: '' })).toBe(true);
    expect(draftChanged(start, { ...start, theme: { ...start.theme, shaderProps: { speed: 1 } } })).toBe(true);
  });
});
