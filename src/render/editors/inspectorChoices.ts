// The lists of the layout editor's inspectors: value and the label the operator reads.
export interface Choice {
  value: string;
  label: string;
}

export const LAYER_FONTS = ['Inter', 'SUSE', 'Geist', 'Geist Mono', 'Roboto', 'Open Sans', 'Montserrat', 'Lato', 'Poppins'] as const;
export const LAYER_WEIGHTS = ['Light', 'Regular', 'Medium', 'SemiBold', 'Bold', 'ExtraBold', 'Black'] as const;

export const SHAPES: readonly Choice[] = [
  { value: 'rect', label: 'Retângulo' }, { value: 'circle', label: 'Círculo' }, { value: 'line', label: 'Linha' },
];
export const IMAGE_FITS: readonly Choice[] = [
  { value: 'contain', label: 'Conter' }, { value: 'cover', label: 'Cobrir' }, { value: 'fill', label: 'Esticar' },
];
export const CLOCK_FORMATS: readonly Choice[] = [
  { value: 'time', label: 'Hora' }, { value: 'date', label: 'Data' }, { value: 'both', label: 'Data e hora' },
];
export const BACKGROUND_SOURCES: readonly Choice[] = [
  { value: 'theme', label: 'Do tema da música' },
  { value: 'color', label: 'Cor sólida' },
  { value: 'none', label: 'Nenhum (preto; transparente no OBS)' },
];
export const BLEND_MODES: readonly Choice[] = [
  { value: 'normal', label: 'Normal' }, { value: 'multiply', label: 'Multiplicar' }, { value: 'screen', label: 'Tela (clarear)' },
  { value: 'overlay', label: 'Sobrepor' }, { value: 'darken', label: 'Escurecer' }, { value: 'soft-light', label: 'Luz suave' },
];
