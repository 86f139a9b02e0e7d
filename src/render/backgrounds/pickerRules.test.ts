import { describe, expect, it } from 'vitest';
import { openingCategory, openingMediaKind, openingTab, presetsOf } from './pickerRules';

describe('background picker opening', () => {
  it.each([
    ['an effect opens "Shaders"', { shaderId: 'godRays' }, true, 'shaders', 'animated', 'images'],
    ['an effect without the tab opens "Cores"', { shaderId: 'dot-grid' }, false, 'colours', 'static', 'images'],
    ['a video opens "Mídia" on "Vídeos"', { backgroundImage: '/m/midia/videos/culto.MP4' }, true, 'media', 'static', 'videos'],
    ['a picture opens "Mídia" on "Imagens"', { backgroundImage: '/m/midia/imagens/cruz.png' }, true, 'media', 'static', 'images'],
    ['a colour opens "Cores"', { shaderId: null, backgroundImage: null }, true, 'colours', 'static', 'images'],
    ['a filter effect is not offered: "Estáticos"', { shaderId: 'paper-texture' }, true, 'shaders', 'static', 'images'],
    ['"grain-static" is the grain gradient', { shaderId: 'grain-static' }, true, 'shaders', 'animated', 'images'],
  ] as const)('%s', (_, theme, offerEffects, tab, category, kind) => {
    expect(openingTab(theme, offerEffects)).toBe(tab);
    expect(openingCategory(theme)).toBe(category);
    expect(openingMediaKind(theme)).toBe(kind);
  });

  it('offers the static and animated presets in table order, never filters or effects', () => {
    expect(presetsOf('static').map((preset) => preset.label)).toEqual(['Static Mesh', 'Static Radial', 'Dot Grid', 'Waves']);
    expect(presetsOf('animated')).toHaveLength(17);
  });
});
