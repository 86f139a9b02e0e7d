import { describe, expect, it } from 'vitest';
import { defaultShaderProps } from '../effectDefaults';
import {
  acceptedImageAddress, editorControls, editorStartValues, shownImageAddress, sliderRange, sliderText, withColourCount, wordChoices,
} from './effectEditorRules';

const defaultsOf = (id: string) => defaultShaderProps(id)!;

describe('effect editor start values', () => {
  it('overlays the theme on the defaults, drops unknown fields and keeps numbered colours up to the theme\'s count', () => {
    const stored = { colorCount: 6, color1: '#111111', color5: '#555555', color6: '#666666', color7: '#777777', distortion: 0.2, stray: 3 };
    const values = editorStartValues(defaultsOf('mesh-gradient'), stored);
    expect(values).toMatchObject({ colorCount: 6, color1: '#111111', color2: '#241d9a', color5: '#555555', color6: '#666666', distortion: 0.2, swirl: 0.1 });
    expect(values).not.toHaveProperty('color7');
    expect(values).not.toHaveProperty('stray');
  });

  it('starts from the defaults when the theme has no parameters', () => {
    expect(editorStartValues(defaultsOf('dot-grid'), undefined)).toEqual(defaultsOf('dot-grid'));
  });
});

describe('"Qtd. Cores"', () => {
  it('raising the mesh gradient from 4 to 6 adds the palette\'s colours 5 and 6', () => {
    expect(withColourCount(defaultsOf('mesh-gradient'), 6)).toMatchObject({
      colorCount: 6, color1: '#e0eaff', color4: '#9f50d3', color5: '#ff3f2e', color6: '#ff8247',
    });
  });

  it('lowering keeps the colours beyond the count, so raising again brings them back', () => {
    const edited = { ...withColourCount(defaultsOf('mesh-gradient'), 5), color5: '#abcdef' };
    expect(withColourCount(withColourCount(edited, 2), 5).color5).toBe('#abcdef');
  });

  it('fills white beyond the palette', () => {
    expect(withColourCount({ colorCount: 1, color1: '#000000' }, 11).color11).toBe('#ffffff');
  });
});

describe('slider ranges', () => {
  it.each([
    ['dot-grid', 'size', 6, { min: 1, max: 100, step: 1 }],
    ['metaballs', 'size', 0.83, { min: 0, max: 1, step: 0.01 }],
    ['dithering', 'size', 2, { min: 0, max: 4, step: 0.01 }],
    ['dot-grid', 'gapX', 32, { min: 2, max: 500, step: 1 }],
    ['mesh-gradient', 'rotation', 0, { min: 0, max: 360, step: 1 }],
    ['water', 'offsetY', 0, { min: -1, max: 1, step: 0.01 }],
    ['perlin-noise', 'lacunarity', 1.5, { min: 0, max: 3, step: 0.01 }],
    ['waves', 'spacing', 1.2, { min: 0, max: 2.4, step: 0.01 }],
    ['static-radial-gradient', 'distortionFreq', 12, { min: 0, max: 24, step: 0.1 }],
    ['metaballs', 'count', 10, { min: 0, max: 20, step: 0.1 }],
    ['any', 'big', 60, { min: 0, max: 150, step: 1 }],
    ['any', 'exact', 100, { min: 0, max: 200, step: 1 }],
  ])('%s %s (default %d)', (effect, field, value, range) => {
    expect(sliderRange(effect, field, value)).toEqual(range);
  });

  it.each([['rotation', 270, '270°'], ['focalAngle', 12.4, '12°'], ['speed', 0.5, '0.50']])('%s %d shows %s', (field, value, text) => {
    expect(sliderText(field, value)).toBe(text);
  });
});

describe('word choices', () => {
  it.each([
    ['dot-grid', 'shape', 'circle', ['circle', 'diamond', 'square', 'triangle']],
    ['grain-gradient', 'shape', 'corners', ['wave', 'dots', 'truchet', 'corners', 'ripple', 'blob', 'sphere']],
    ['grain-static', 'shape', 'blob', ['wave', 'dots', 'truchet', 'corners', 'ripple', 'blob', 'sphere']],
    ['dithering', 'shape', 'simplex', ['simplex', 'warp', 'dots', 'wave', 'ripple', 'swirl', 'sphere']],
    ['dithering', 'shape', 'cross', ['cross', 'simplex', 'warp', 'dots', 'wave', 'ripple', 'swirl', 'sphere']],
    ['dithering', 'type', '4x4', ['random', '2x2', '4x4', '8x8']],
    ['pulsing-border', 'aspectRatio', 'auto', ['auto']],
  ])('%s %s "%s"', (effect, field, current, choices) => {
    expect(wordChoices(effect, field, current)).toEqual(choices);
  });
});

describe('editor controls', () => {
  const kinds = (effect: string, values = defaultsOf(effect)) =>
    editorControls(effect, values, defaultsOf(effect)).map((control) => ('field' in control ? `${control.kind}:${control.field}` : control.kind));

  it('shows picture, count, colours, named colours, words, then numbers; no switches', () => {
    expect(kinds('water').slice(0, 4)).toEqual(['image', 'namedColour:colorBack', 'namedColour:colorHighlight', 'number:highlights']);
    const panels = kinds('color-panels');
    expect(panels.slice(0, 3)).toEqual(['colourCount', 'colourList', 'namedColour:colorBack']);
    expect(panels).not.toContain('number:edges');
    expect(panels).not.toContain('number:colorCount');
    expect(kinds('dithering').slice(0, 4)).toEqual(['namedColour:colorBack', 'namedColour:colorFront', 'word:shape', 'word:type']);
  });

  it('lists one swatch per counted colour', () => {
    const values = withColourCount(defaultsOf('mesh-gradient'), 6);
    const list = editorControls('mesh-gradient', values, defaultsOf('mesh-gradient')).find((control) => control.kind === 'colourList');
    expect(list).toEqual({ kind: 'colourList', fields: ['color1', 'color2', 'color3', 'color4', 'color5', 'color6'] });
  });
});

describe('picture address field', () => {
  it.each([
    ['https://exemplo.com/a.png', 'https://exemplo.com/a.png'],
    ['  http://exemplo.com/a b.png ', 'http://exemplo.com/a%20b.png'],
    ['', ''],
    ['file:///etc/passwd', null],
    ['javascript:alert(1)', null],
    ['/home/ana/a.png', null],
    ['data:image/png;base64,AAAA', null],
  ])('"%s" → %j', (typed, accepted) => {
    expect(acceptedImageAddress(typed)).toBe(accepted);
  });

  it('shows nothing for a local blob address', () => {
    expect(shownImageAddress('blob:app://localhost/123')).toBe('');
    expect(shownImageAddress('https://x/a.png')).toBe('https://x/a.png');
  });
});
