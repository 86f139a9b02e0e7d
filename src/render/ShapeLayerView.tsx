// Shape layers (rectangles, circles, lines) and image layers: plain boxes filling the layer.
import type { ImageLayer, ShapeLayer } from '../model/layoutTypes';
import { useMediaAddress } from './useMediaAddress';
import { lp } from './units';

export function ShapeLayerView({ layer }: { layer: ShapeLayer }) {
  const border = typeof layer.borderWidth === 'number' && layer.borderWidth > 0 ? layer.borderWidth : 0;
  if (layer.shape === 'line') {
    // A line runs across the middle of its box; its thickness is the border width (1 when none).
    return (
      <div style={{ width: '100%', height: '100%', display: 'flex', alignItems: 'center' }}>
        <div style={{ width: '100%', height: lp(border || 1), background: layer.borderColor || layer.fill || '#ffffff' }} />
      </div>
    );
  }
  return (
    <div
      style={{
        width: '100%',
        height: '100%',
        boxSizing: 'border-box',
        background: layer.fill || 'transparent',
        border: border ? `${lp(border)} solid ${layer.borderColor || '#ffffff'}` : undefined,
        borderRadius: layer.shape === 'circle' ? '50%' : undefined,
      }}
    />
  );
}

const FITS = new Set(['contain', 'cover', 'fill']);

export function ImageLayerView({ layer }: { layer: ImageLayer }) {
  const url = typeof layer.url === 'string' ? layer.url.trim() : '';
  const address = useMediaAddress(url);
  if (url === '') return null;
  return (
    <img
      src={address}
      alt={layer.name || 'Imagem'}
      draggable={false}
      style={{
        width: '100%',
        height: '100%',
        display: 'block',
        objectFit: (FITS.has(String(layer.objectFit)) ? layer.objectFit : 'contain') as 'contain' | 'cover' | 'fill',
      }}
    />
  );
}
