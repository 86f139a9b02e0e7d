import { describe, expect, it } from 'vitest';
import { normaliseTheme } from '../model/theme';
import { builtinThemes } from './builtinThemes';
import { defaultShaderProps } from './effectDefaults';

describe('built-in themes and effect defaults', () => {
  it('are the eight gallery themes, animated ones carrying their effect defaults', () => {
    const entries = builtinThemes();
    expect(entries.map((entry) => entry.id)).toEqual([
      'builtin-classico', 'builtin-gradiente', 'builtin-radial', 'builtin-pontos',
      'builtin-aurora', 'builtin-raios', 'builtin-claro', 'builtin-esmeralda',
    ]);
    for (const { theme, isBuiltIn, createdAt } of entries) {
      expect(isBuiltIn).toBe(true);
      expect(createdAt).toBe('2026-10-18T00:00:00.000Z');
      expect(normaliseTheme(theme)).toEqual(theme);
      expect(theme.shaderProps).toEqual(theme.shaderId ? defaultShaderProps(theme.shaderId) : {});
    }
    expect(entries[5].theme).toMatchObject({ shaderId: 'god-rays', fontFamily: 'Montserrat', linesPerSlide: 4 });
    expect(entries[6].theme).toMatchObject({ letterSpacing: -0.5, textColor: '#0f172a' });
  });

  it.each([
    ['mesh-gradient', { colorCount: 4, color1: '#e0eaff', color4: '#9f50d3', distortion: 0.8, rotation: 0 }],
    ['meshGradient', { colorCount: 4, color1: '#e0eaff' }],
    ['god-rays', { colorCount: 3, color1: '#148effa6', colorBloom: '#ffffff', density: 0.03 }],
    ['smoke-ring', { scale: 0.8, offsetY: 0 }],
    ['grain-static', { shape: 'corners', speed: 0 }],
    ['color-panels', { colorCount: 7, color7: '#ffd557', edges: false }],
  ])('default parameters of %s', (id, expected) => {
    expect(defaultShaderProps(id)).toMatchObject(expected);
  });

  it('has no row for effects the library must supply, and hands out copies', () => {
    expect(defaultShaderProps('swirl')).toBeNull();
    expect(defaultShaderProps('toString')).toBeNull();
    const props = defaultShaderProps('waves')!;
    props.scale = 9;
    expect(defaultShaderProps('waves')!.scale).toBe(0.6);
  });
});
