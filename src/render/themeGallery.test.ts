import { describe, expect, it } from 'vitest';
import { defaultTheme, type Theme } from '../model/theme';
import { builtinThemes, type SavedThemeEntry } from './builtinThemes';
import { backgroundKind, galleryFilters, previewMetrics, visibleEntries, type GalleryFilter } from './themeGallery';

const saved = (name: string, description?: string): SavedThemeEntry => ({
  id: `custom-theme-${name}`, name, description, isBuiltIn: false, createdAt: '2026-12-01T00:00:00.000Z', theme: defaultTheme(),
});
const entries = [...builtinThemes(), saved('Culto Jovem', 'Louvor da ESMERALDA noite'), saved('Família')];
const names = (filter: GalleryFilter, search: string) => visibleEntries(entries, filter, search).map((entry) => entry.name);

describe('the gallery filters and search', () => {
  it('counts every theme in "Todos", whatever the search', () => {
    expect(galleryFilters(entries).map((choice) => choice.label)).toEqual(['Todos (10)', 'Prontos', 'Meus Temas']);
  });

  it.each<[GalleryFilter, string, string[]]>([
    ['saved', '', ['Culto Jovem', 'Família']],
    ['all', 'esmeralda', ['Esmeralda', 'Culto Jovem']],
    ['builtin', 'ESMERALDA', ['Esmeralda']],
    ['saved', '  família ', ['Família']],
    ['all', 'projetor', ['Clássico Escuro']],
    ['builtin', 'família', []],
  ])('%s, searching %j', (filter, search, expected) => {
    expect(names(filter, search)).toEqual(expected);
  });
});

describe('a card', () => {
  it.each<[Partial<Theme>, string]>([
    [{ shaderId: 'god-rays', backgroundImage: '/fundo.jpg' }, 'Shader'],
    [{ backgroundImage: 'C:/Mídia/culto.MP4?v=2' }, 'Vídeo'],
    [{ backgroundImage: 'https://exemplo.test/ceu.webp' }, 'Imagem'],
    [{ shaderId: null, backgroundImage: '' }, 'Cor'],
  ])('background kind of %j is %s', (fields, kind) => {
    expect(backgroundKind({ ...defaultTheme(), ...fields })).toBe(kind);
  });

  it('scales the sample text with the theme from 6.2 % of the width at size 48', () => {
    expect(previewMetrics({ ...defaultTheme(), fontSize: 96, letterSpacing: -0.5, lineHeight: 125 })).toEqual({
      fontSize: 12.4, letterSpacing: -0.05, lineHeight: 1.25, paddingInline: 7, paddingBlock: 3.375,
    });
  });
});
