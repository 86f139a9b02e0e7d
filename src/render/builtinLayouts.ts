// The five layouts that ship with the program, one default per output kind. They are read-only
// and never stored; builtinLayouts() hands out fresh copies so an editor may start from one.
import type { Layout, LayerStyle, OutputKind, TextLayer } from '../model/layoutTypes';

export const BUILTIN_LAYOUT_PREFIX = 'builtin-';
const ACCENT = '#0066cc';

const LABEL_STYLE: LayerStyle = {
  fontFamily: 'SUSE', fontSize: 22, fontWeight: 'Bold', color: '#71717a', textAlign: 'left', letterSpacing: 4,
};
const SMALL_LABEL_STYLE: LayerStyle = { ...LABEL_STYLE, fontSize: 16, color: '#52525b' };

function label(id: string, name: string, text: string, box: [number, number, number, number], style: LayerStyle, showIf?: string): TextLayer {
  const [x, y, width, height] = box;
  return {
    id, name, type: 'text', x, y, width, height, zIndex: 1, text, uppercase: true, style: { ...style },
    ...(showIf ? { showIf } : {}),
  };
}

const BUILTINS: readonly Layout[] = [
  {
    id: 'builtin-auditorio',
    name: 'Auditório',
    isBuiltIn: true,
    background: { source: 'theme' },
    layers: [
      { id: 'conteudo', name: 'Conteúdo', type: 'slide', x: 0, y: 0, width: 100, height: 100, zIndex: 1, showReference: true },
      {
        id: 'rodape-musica', name: 'Rodapé: música', type: 'text', showIf: 'letra', x: 3, y: 93, width: 70, height: 5,
        zIndex: 2, opacity: 0.45, text: '{{titulo}}  |  {{artista}}', inheritTheme: true, verticalAlign: 'bottom',
        style: { fontSize: 24, fontWeight: 'Medium', textAlign: 'left', lineHeight: 120, letterSpacing: 0 },
      },
      {
        id: 'rodape-marca', name: 'Rodapé: marca', type: 'text', showIf: 'letra', x: 77, y: 93, width: 20, height: 5,
        zIndex: 2, opacity: 0.45, text: 'HINOVA PRO', inheritTheme: true, verticalAlign: 'bottom',
        style: { fontFamily: 'SUSE', fontSize: 22, fontWeight: 'Black', textAlign: 'right', lineHeight: 120, letterSpacing: 0 },
      },
    ],
  },
  {
    id: 'builtin-stage',
    name: 'Palco (Stage Display)',
    isBuiltIn: true,
    background: { source: 'color', color: '#000000' },
    layers: [
      label('lbl-atual', 'Rótulo atual', 'Atual', [4, 5, 40, 4], LABEL_STYLE),
      {
        id: 'atual', name: 'Texto atual', type: 'text', x: 4, y: 10, width: 92, height: 47, zIndex: 1, text: '{{texto}}',
        autoFit: true, verticalAlign: 'top',
        style: { fontFamily: 'SUSE', fontSize: 84, fontWeight: 'Bold', color: '#ffffff', textAlign: 'left', lineHeight: 115 },
      },
      { id: 'divisor', name: 'Divisor', type: 'shape', shape: 'rect', x: 4, y: 59.5, width: 92, height: 0.2, zIndex: 1, fill: '#ffffff1a' },
      label('lbl-proximo', 'Rótulo próximo', 'Próximo', [4, 62, 40, 4], LABEL_STYLE),
      {
        id: 'proximo', name: 'Próximo', type: 'text', x: 4, y: 67, width: 92, height: 18, zIndex: 1, text: '{{proximo}}',
        autoFit: true, verticalAlign: 'top',
        style: { fontFamily: 'SUSE', fontSize: 48, fontWeight: 'Bold', color: '#a1a1aa', textAlign: 'left', lineHeight: 115 },
      },
      label('lbl-hora', 'Rótulo horário', 'Horário', [4, 87, 20, 3], SMALL_LABEL_STYLE),
      {
        id: 'hora', name: 'Horário', type: 'text', x: 4, y: 90.5, width: 22, height: 7, zIndex: 1, text: '{{hora}}',
        style: { fontFamily: 'Geist Mono', fontSize: 60, fontWeight: 'Bold', color: '#a1a1aa', textAlign: 'left', lineHeight: 100 },
      },
      label('lbl-tom', 'Rótulo tom', 'Tom', [30, 87, 10, 3], SMALL_LABEL_STYLE, 'tom'),
      {
        id: 'tom', name: 'Tom', type: 'text', showIf: 'tom', x: 30, y: 90.5, width: 15, height: 7, zIndex: 1, text: '{{tom}}',
        style: { fontFamily: 'SUSE', fontSize: 60, fontWeight: 'Black', color: ACCENT, textAlign: 'left', lineHeight: 100 },
      },
    ],
  },
  {
    id: 'builtin-transmissao',
    name: 'Transmissão (Lower Third)',
    isBuiltIn: true,
    background: { source: 'color', color: '#00FF00' },
    layers: [
      { id: 'caixa', name: 'Caixa', type: 'shape', shape: 'rect', showIf: 'texto', x: 3, y: 72, width: 94, height: 23, zIndex: 1, fill: '#000000' },
      { id: 'barra', name: 'Barra de destaque', type: 'shape', shape: 'rect', showIf: 'texto', x: 3, y: 72, width: 0.45, height: 23, zIndex: 2, fill: ACCENT },
      {
        id: 'titulo', name: 'Título', type: 'text', showIf: 'titulo', x: 5, y: 74.5, width: 90, height: 4.5, zIndex: 3,
        text: '{{titulo}} • {{artista}}', uppercase: true,
        style: { fontFamily: 'SUSE', fontSize: 36, fontWeight: 'Bold', color: ACCENT, textAlign: 'left', letterSpacing: 1.5, lineHeight: 110 },
      },
      {
        id: 'texto', name: 'Texto', type: 'text', showIf: 'texto', x: 5, y: 80, width: 90, height: 13, zIndex: 3,
        text: '{{texto}}', autoFit: true, verticalAlign: 'top',
        style: { fontFamily: 'Geist', fontSize: 58, fontWeight: 'SemiBold', color: '#ffffff', textAlign: 'left', lineHeight: 125 },
      },
    ],
  },
  {
    id: 'builtin-background',
    name: 'Apenas Fundo',
    isBuiltIn: true,
    background: { source: 'theme' },
    layers: [],
  },
  {
    id: 'builtin-live',
    name: 'Letra para live (transparente)',
    isBuiltIn: true,
    background: { source: 'none' },
    layers: [
      {
        id: 'letra', name: 'Letra', type: 'text', showIf: 'texto', x: 5, y: 68, width: 90, height: 27, zIndex: 1,
        text: '{{texto}}', autoFit: true, verticalAlign: 'bottom',
        style: {
          fontFamily: 'SUSE', fontSize: 68, fontWeight: 'Bold', color: '#ffffff', textAlign: 'center', lineHeight: 120,
          strokeColor: '#000000', strokeWidth: 6,
        },
      },
    ],
  },
];

/** The built-in default layout id of each output kind. */
export const DEFAULT_LAYOUT_ID: Readonly<Record<OutputKind, string>> = {
  main: 'builtin-auditorio',
  stage: 'builtin-stage',
  lobby: 'builtin-transmissao',
  background: 'builtin-background',
  obs: 'builtin-live',
};

function deepFreeze<T>(value: T): T {
  if (typeof value === 'object' && value !== null) {
    Object.values(value).forEach(deepFreeze);
    Object.freeze(value);
  }
  return value;
}
deepFreeze(BUILTINS);

/**
 * The five built-ins, in order. They are shared and frozen (they are drawn on every slide change);
 * an editor that starts from one copies it first.
 */
export function builtinLayouts(): Layout[] {
  return [...BUILTINS];
}
