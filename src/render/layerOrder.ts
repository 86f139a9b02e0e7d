// Which layers a surface draws and in what order: visible ones whose showIf token has a value,
// by ascending zIndex with list order kept for ties (Array.prototype.sort is stable).
import type { LayoutLayer } from '../model/layoutTypes';
import { resolveToken, type TokenContext } from './tokens';

function shownByCondition(layer: LayoutLayer, context: TokenContext): boolean {
  if (layer.showIf === undefined || layer.showIf === null || layer.showIf === '') return true;
  const value = resolveToken(layer.showIf, context);
  return value !== undefined && value.trim() !== '';
}

export function layersToDraw(layers: readonly LayoutLayer[] | undefined, context: TokenContext): LayoutLayer[] {
  if (!Array.isArray(layers)) return [];
  return layers
    .filter((layer) => layer.visible !== false && shownByCondition(layer, context))
    .sort((a, b) => (Number(a.zIndex) || 0) - (Number(b.zIndex) || 0));
}
