// What the layout editor creates from nothing: a layer of each kind and a new layout. The names
// are also the labels of the "+ CAMADA" menu.
import type { Layout, LayerType, LayoutLayer } from '../../model/layoutTypes';

export interface LayerKindChoice {
  type: LayerType;
  name: string;
  /** Its Material Symbols name in the layer list and the menu. */
  icon: string;
}

export const LAYER_KINDS: readonly LayerKindChoice[] = [
  { type: 'text', name: 'Texto', icon: 'format_size' },
  { type: 'shape', name: 'Forma', icon: 'crop_square' },
  { type: 'image', name: 'Imagem', icon: 'image' },
  { type: 'clock', name: 'Relógio', icon: 'schedule' },
  { type: 'slide', name: 'Conteúdo do slide', icon: 'view_carousel' },
];

const BOX = { x: 10, y: 40, width: 80, height: 20 };

/** A fresh layer of `type` with its kind's defaults, drawn at `zIndex`. */
export function defaultLayer(type: LayerType, id: string, zIndex: number): LayoutLayer {
  const base = { id, zIndex, ...BOX };
  switch (type) {
    case 'text':
      return {
        ...base, type, name: 'Texto', text: '{{texto}}', autoFit: true,
        style: { fontFamily: 'Inter', fontWeight: 'Bold', fontSize: 72, color: '#ffffff', textAlign: 'center', lineHeight: 120 },
      };
    case 'shape':
      return { ...base, type, name: 'Forma', shape: 'rect', fill: '#000000B3', y: 70, height: 25 };
    case 'image':
      return { ...base, type, name: 'Imagem', url: '', objectFit: 'contain', x: 85, y: 5, width: 10, height: 10 };
    case 'clock':
      return {
        ...base, type, name: 'Relógio', format: 'time', x: 80, y: 5, width: 16, height: 7,
        style: { fontFamily: 'Geist Mono', fontWeight: 'Bold', fontSize: 48, color: '#ffffff', textAlign: 'right' },
      };
    case 'slide':
      return { ...base, type, name: 'Conteúdo do slide', x: 0, y: 0, width: 100, height: 100, showReference: true };
  }
}

/** "+ NOVO": a theme background and the slide content, nothing else. */
export function newLayout(id: string, slideLayerId: string): Layout {
  return {
    id, name: 'Novo layout', isBuiltIn: false, background: { source: 'theme' },
    layers: [defaultLayer('slide', slideLayerId, 1)],
  };
}
