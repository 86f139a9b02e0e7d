import { describe, expect, it } from 'vitest';
import { effectiveLinesPerSlide } from '../live/linesPerSlide';
import { builtinThemes } from './builtinThemes';
import { defaultShaderProps } from './effectDefaults';
import { DEFAULT_THEME, effectiveTheme, normaliseTheme, stampStyledTheme, withExclusiveBackground } from './theme';

describe('normaliseTheme', () => {
  it.each([
    ['nothing', undefined],
    ['null', null],
    ['a non-object', 'tema'],
    ['an array', []],
  ])('gives the default theme for %s', (_, stored) => {
    expect(normaliseTheme(stored)).toEqual({ ...DEFAULT_THEME, shaderProps: {} });
  });

  it.each([
    ['meshGradient', 'mesh-gradient'],
    ['godRays', 'god-rays'],
    ['static-mesh-gradient', 'static-mesh-gradient'],
  ])('reads shaderId %s as %s', (stored, expected) => {
    expect(normaliseTheme({ shaderId: stored }).shaderId).toBe(expected);
  });

  it('completes missing and malformed fields from the defaults and keeps unknown ones', () => {
    const theme = normaliseTheme({
      fontSize: 60,
      textColor: '#FF0000',
      lineHeight: 'alta',
      linesPerSlide: 0,
      backgroundImageOpacity: 3,
      backgroundImage: null,
      fontFamily: undefined,
      legacyField: 'x',
    });
    expect(theme).toMatchObject({
      fontSize: 60,
      textColor: '#FF0000',
      lineHeight: 120,
      linesPerSlide: 4,
      backgroundImageOpacity: 1,
      backgroundImage: null,
      fontFamily: 'Inter',
      legacyField: 'x',
    });
  });

  it('never shares shaderProps with the stored theme or the defaults', () => {
    const stored = { shaderProps: { speed: 1 } };
    const theme = normaliseTheme(stored);
    theme.shaderProps.speed = 2;
    expect(stored.shaderProps.speed).toBe(1);
    normaliseTheme().shaderProps.speed = 5;
    expect(DEFAULT_THEME.shaderProps).toEqual({});
  });
});

describe('effective theme and lines per slide', () => {
  const working = { ...normaliseTheme(), linesPerSlide: 3, fontSize: 40 };

  it('overlays only the fields an item sets', () => {
    const song = { theme: { linesPerSlide: 2 } };
    expect(effectiveTheme(song, working)).toEqual({ ...working, linesPerSlide: 2 });
    expect(effectiveTheme({}, working)).toBe(working);
    expect(effectiveTheme({ theme: { fontSize: undefined } }, working).fontSize).toBe(40);
  });

  it.each([
    ['the item theme first', { theme: { linesPerSlide: 2 } }, working, 2],
    ['then the working theme', { theme: {} }, working, 3],
    ['zero counts as unset', { theme: { linesPerSlide: 0 } }, { linesPerSlide: 0 }, 4],
    ['a malformed count falls through', { theme: { linesPerSlide: -2 } }, working, 3],
    ['4 with nothing set', null, null, 4],
  ])('%s', (_, item, global, expected) => {
    expect(effectiveLinesPerSlide(item, global)).toBe(expected);
  });
});

describe('picture over animated background', () => {
  it.each([
    ['a picture wins over an effect', { backgroundImage: 'a.png', shaderId: 'dot-grid', shaderProps: { size: 6 } }, { backgroundImage: 'a.png', shaderId: null, shaderProps: {} }],
    ['an effect clears the picture', { shaderId: 'dot-grid', shaderProps: { size: 6 } }, { backgroundImage: null, shaderId: 'dot-grid', shaderProps: { size: 6 } }],
    ['neither is stored as nulls', { shaderProps: { size: 6 } }, { backgroundImage: null, shaderId: null, shaderProps: {} }],
  ])('%s', (_, theme, expected) => {
    expect(withExclusiveBackground(theme)).toEqual(expected);
  });

  it('stamps a styled theme with the time of the change', () => {
    expect(stampStyledTheme({ fontSize: 50 }, 1234)).toEqual({
      fontSize: 50, backgroundImage: null, shaderId: null, shaderProps: {}, clientUpdatedAt: 1234,
    });
  });
});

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
