// What the theme gallery shows: which entries a filter and a search keep, how the filters are
// counted, the one-line summary under a card's name and the measures of a card's preview.
// Entries arrive in the store's order (built-ins, then saved themes newest first) and keep it.
import { backgroundMediaOf } from './backgroundSource';
import type { SavedThemeEntry } from './builtinThemes';
import type { Theme } from '../model/theme';

export type GalleryFilter = 'all' | 'builtin' | 'saved';

export interface GalleryFilterChoice {
  filter: GalleryFilter;
  label: string;
}

const keptBy: Record<GalleryFilter, (entry: SavedThemeEntry) => boolean> = {
  all: () => true,
  builtin: (entry) => entry.isBuiltIn,
  saved: (entry) => !entry.isBuiltIn,
};

/** The filter buttons in order; only "Todos" counts, and it counts every theme, search aside. */
export function galleryFilters(entries: readonly SavedThemeEntry[]): GalleryFilterChoice[] {
  return [
    { filter: 'all', label: `Todos (${entries.length})` },
    { filter: 'builtin', label: 'Prontos' },
    { filter: 'saved', label: 'Meus Temas' },
  ];
}

const folded = (text: string) => text.toLocaleLowerCase('pt-BR');

/** The entries of the filter whose name or description holds the search text, case aside. */
export function visibleEntries(entries: readonly SavedThemeEntry[], filter: GalleryFilter, search: string): SavedThemeEntry[] {
  const wanted = folded(search.trim());
  return entries.filter(
    (entry) => keptBy[filter](entry) && (folded(entry.name).includes(wanted) || folded(entry.description ?? '').includes(wanted)),
  );
}

export type BackgroundKind = 'Shader' | 'Vídeo' | 'Imagem' | 'Cor';

/** What the preview draws first: an effect, else a picture or video, else the colour. */
export function backgroundKind(theme: Theme): BackgroundKind {
  if (theme.shaderId) return 'Shader';
  const media = backgroundMediaOf(theme);
  if (media) return media.kind === 'video' ? 'Vídeo' : 'Imagem';
  return 'Cor';
}

/** The line under a card's name: background kind, font and weight. */
export function cardSummary(theme: Theme): string {
  return `${backgroundKind(theme)} · ${theme.fontFamily} ${theme.fontWeight}`;
}

/** Lengths in percent of the card's width (container units), so every card size shows the same. */
export interface PreviewMetrics {
  fontSize: number;
  letterSpacing: number;
  /** Unitless, a multiple of the font size. */
  lineHeight: number;
  paddingInline: number;
  paddingBlock: number;
}

const TEXT_AT_BASE_SIZE = 6.2;
const BASE_SIZE = 48;
const MARGIN_INLINE = 7;
/** 6 % of a 16:9 card's height, in percent of its width. */
const MARGIN_BLOCK = (6 * 9) / 16;

export function previewMetrics(theme: Theme): PreviewMetrics {
  return {
    fontSize: (TEXT_AT_BASE_SIZE * theme.fontSize) / BASE_SIZE,
    letterSpacing: theme.letterSpacing / 10,
    lineHeight: theme.lineHeight / 100,
    paddingInline: MARGIN_INLINE,
    paddingBlock: MARGIN_BLOCK,
  };
}
