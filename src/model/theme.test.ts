import { describe, expect, it } from 'vitest';
import {
  DEFAULT_THEME, effectiveTheme, normaliseTheme, stampStyledTheme, applyBackgroundChoice, withExclusiveBackground, type BackgroundChoice,
} from './theme';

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

describe('effective theme', () => {
  const working = { ...normaliseTheme(), linesPerSlide: 3, fontSize: 40 };

  it('overlays only the fields an item sets', () => {
    const song = { theme: { linesPerSlide: 2 } };
    expect(effectiveTheme(song, working)).toEqual({ ...working, linesPerSlide: 2 });
    expect(effectiveTheme({}, working)).toBe(working);
    expect(effectiveTheme({ theme: { fontSize: undefined } }, working).fontSize).toBe(40);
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

describe('applyBackgroundChoice', () => {
  const start = { backgroundColor: '#111111', backgroundImage: '/a.png', backgroundImageOpacity: 0.5, shaderId: 'water', shaderProps: { speed: 2 } };
  it.each<[string, BackgroundChoice, object]>([
    ['a colour removes picture and animation', { kind: 'color', color: '#FF0000' }, { backgroundColor: '#FF0000', backgroundImage: null, shaderId: null, shaderProps: {} }],
    ['an effect takes the given parameters and removes the picture', { kind: 'animated', shaderId: 'dot-grid', props: { size: 6 } }, { backgroundImage: null, shaderId: 'dot-grid', shaderProps: { size: 6 } }],
    ['a picture or video removes the animation', { kind: 'picture', url: '/b.mp4' }, { backgroundImage: '/b.mp4', shaderId: null, shaderProps: {} }],
    ['"Vazio" empties the parameters and keeps the picture', { kind: 'removeAnimated' }, { backgroundImage: '/a.png', shaderId: null, shaderProps: {} }],
    ['"Remover Fundo" keeps colour and opacity', { kind: 'removePicture' }, { backgroundColor: '#111111', backgroundImage: null, backgroundImageOpacity: 0.5 }],
    ['opacity is held between 0 and 1', { kind: 'opacity', opacity: 1.4 }, { backgroundImage: '/a.png', backgroundImageOpacity: 1 }],
  ])('%s', (_, choice, expected) => {
    expect(applyBackgroundChoice(start, choice)).toMatchObject(expected);
  });

  it('"Dot Grid" then "Vazio" leaves no effect and no parameters', () => {
    const dots = applyBackgroundChoice(start, { kind: 'animated', shaderId: 'dot-grid', props: { size: 6 } });
    expect(applyBackgroundChoice(dots, { kind: 'removeAnimated' })).toMatchObject({ shaderId: null, shaderProps: {}, backgroundImage: null });
  });
});
