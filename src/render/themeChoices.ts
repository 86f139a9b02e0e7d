// The fixed choices the style controls offer: the quick colour pairs and the transition labels.
import { applyBackgroundChoice, type Theme } from '../model/theme';

export interface ColourPair {
  background: string;
  text: string;
}

/** "Temas Predefinidos": background over text, in the order shown. */
export const QUICK_COLOUR_PAIRS: readonly ColourPair[] = [
  { background: '#000000', text: '#FFFFFF' },
  { background: '#FFFFFF', text: '#000000' },
  { background: '#1F413D', text: '#FACC15' },
  { background: '#25173E', text: '#E9D5FF' },
  { background: '#88483F', text: '#FDE047' },
  { background: '#1E3A8A', text: '#BFDBFE' },
  { background: '#406937', text: '#FFFFFF' },
  { background: '#006C67', text: '#CCFBF1' },
];

export const pairTooltip = (pair: ColourPair) => `Fundo: ${pair.background} | Texto: ${pair.text}`;

export function isCurrentPair(pair: ColourPair, theme: Pick<Theme, 'backgroundColor' | 'textColor'>): boolean {
  return pair.background.toUpperCase() === theme.backgroundColor.toUpperCase() && pair.text.toUpperCase() === theme.textColor.toUpperCase();
}

/** A quick pair sets both colours and takes away any picture or animated background. */
export function withColourPair(theme: Theme, pair: ColourPair): Theme {
  return { ...applyBackgroundChoice(theme, { kind: 'color', color: pair.background }), textColor: pair.text };
}

export const TRANSITION_OPTIONS = [
  { value: 'none', label: 'Corte Seco' },
  { value: 'fade', label: 'Fade (Suave)' },
  { value: 'slide', label: 'Slide (Deslizar)' },
  { value: 'zoom', label: 'Zoom (Entrada)' },
] as const;

/** An unknown or absent transition shows as "Fade (Suave)". */
export function shownTransition(value: string | undefined): string {
  return TRANSITION_OPTIONS.some((option) => option.value === value) ? value! : 'fade';
}
