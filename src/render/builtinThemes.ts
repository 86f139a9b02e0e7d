// The eight read-only themes the gallery shows before the operator's saved ones, and the shape
// of a gallery entry. Each built-in is the default theme with a few fields changed; one with an
// animated background carries that effect's default parameters.
import { defaultShaderProps } from './effectDefaults';
import { defaultTheme, type Theme } from '../model/theme';

export interface SavedThemeEntry {
  id: string;
  name: string;
  description?: string;
  isBuiltIn: boolean;
  /** ISO time of the first save. */
  createdAt: string;
  theme: Theme;
}

export const BUILTIN_THEME_PREFIX = 'builtin-';
const BUILTIN_CREATED_AT = '2026-10-18T00:00:00.000Z';

type BuiltinLook = { id: string; name: string; description: string } & Pick<
  Theme,
  'backgroundColor' | 'shaderId' | 'textColor' | 'fontFamily' | 'fontWeight' | 'fontSize' | 'lineHeight' | 'letterSpacing'
>;

const LOOKS: readonly BuiltinLook[] = [
  { id: 'classico', name: 'Clássico Escuro', description: 'Fundo preto e letra branca forte. Funciona em qualquer projetor.', backgroundColor: '#000000', textColor: '#FFFFFF', fontFamily: 'SUSE', fontWeight: 'Bold', fontSize: 54, lineHeight: 120, letterSpacing: 0 },
  { id: 'gradiente', name: 'Gradiente Suave', description: 'Gradiente em malha com cores quentes e letra branca.', backgroundColor: '#1a1030', shaderId: 'static-mesh-gradient', textColor: '#FFFFFF', fontFamily: 'Poppins', fontWeight: 'SemiBold', fontSize: 50, lineHeight: 125, letterSpacing: 0 },
  { id: 'radial', name: 'Luz Radial', description: 'Brilho radial azul e ciano, ótimo para momentos de adoração.', backgroundColor: '#04122b', shaderId: 'static-radial-gradient', textColor: '#FFFFFF', fontFamily: 'Montserrat', fontWeight: 'Bold', fontSize: 50, lineHeight: 120, letterSpacing: 0 },
  { id: 'pontos', name: 'Pontos de Luz', description: 'Grade de pontos discreta sobre fundo escuro.', backgroundColor: '#000000', shaderId: 'dot-grid', textColor: '#FFFFFF', fontFamily: 'Inter', fontWeight: 'Bold', fontSize: 50, lineHeight: 120, letterSpacing: 0 },
  { id: 'aurora', name: 'Aurora', description: 'Gradiente animado em movimento contínuo', backgroundColor: '#0b0b1a', shaderId: 'mesh-gradient', textColor: '#FFFFFF', fontFamily: 'SUSE', fontWeight: 'Bold', fontSize: 52, lineHeight: 120, letterSpacing: 0 },
  { id: 'raios', name: 'Raios de Luz', description: 'Raios de luz animados vindos do alto', backgroundColor: '#000000', shaderId: 'god-rays', textColor: '#FFFFFF', fontFamily: 'Montserrat', fontWeight: 'Bold', fontSize: 50, lineHeight: 120, letterSpacing: 0 },
  { id: 'claro', name: 'Claro Minimalista', description: 'Fundo claro e letra escura, para ambientes iluminados.', backgroundColor: '#f8fafc', textColor: '#0f172a', fontFamily: 'Inter', fontWeight: 'Bold', fontSize: 48, lineHeight: 120, letterSpacing: -0.5 },
  { id: 'esmeralda', name: 'Esmeralda', description: 'Verde profundo com letra dourada.', backgroundColor: '#0f2922', textColor: '#fef08a', fontFamily: 'Poppins', fontWeight: 'Medium', fontSize: 48, lineHeight: 125, letterSpacing: 0 },
];

function builtinEntry({ id, name, description, shaderId, ...look }: BuiltinLook): SavedThemeEntry {
  const theme: Theme = { ...defaultTheme(), ...look };
  if (shaderId) {
    theme.shaderId = shaderId;
    theme.shaderProps = defaultShaderProps(shaderId) ?? {};
  }
  return { id: BUILTIN_THEME_PREFIX + id, name, description, isBuiltIn: true, createdAt: BUILTIN_CREATED_AT, theme };
}

/** Fresh copies of the built-ins in gallery order, so a caller may edit one without harm. */
export function builtinThemes(): SavedThemeEntry[] {
  return LOOKS.map(builtinEntry);
}
