import { describe, expect, it } from 'vitest';
import { defaultShaderProps } from './effectDefaults';
import { colourList, effectProps, paramsFromLibraryPreset } from './shaderParams';

describe('colour lists', () => {
  it.each([
    [{ colorCount: 2.4, color1: '#111111', color2: '', color3: '#333333' }, ['#111111']],
    [{ colorCount: 2, color1: '', color2: '' }, null],
    [{ color10: '#aaaaaa', color2: '#222222', colorBack: '#000000' }, ['#222222', '#aaaaaa']],
    [{ colorBack: '#000000' }, null],
  ])('%j gives %j', (params, expected) => {
    expect(colourList(params)).toEqual(expected);
  });
});

describe('effect props', () => {
  it('passes the list and drops the numbered fields, with cover fit and the speed rule', () => {
    const props = effectProps('mesh-gradient', defaultShaderProps('mesh-gradient')!, true);
    expect(props.colors).toEqual(['#e0eaff', '#241d9a', '#f75092', '#9f50d3']);
    expect(props).not.toHaveProperty('colorCount');
    expect(props).not.toHaveProperty('color1');
    expect(props).toMatchObject({ fit: 'cover', speed: 1, distortion: 0.8 });
    expect(effectProps('mesh-gradient', {}, true).speed).toBe(0.2);
    expect(effectProps('mesh-gradient', { speed: 3 }, false).speed).toBe(0);
  });

  it.each([
    ['neuro-noise', { colorCount: 3, color1: '#1', color2: '#2', color3: '#3' }, { colorFront: '#1', colorMid: '#2', colorBack: '#3' }],
    ['waves', { colorCount: 2, color1: '#1', color2: '#2' }, { colorBack: '#1', colorFront: '#2' }],
    ['smoke-ring', { colorCount: 2, color1: '#1', color2: '#2' }, { colors: ['#1'], colorBack: '#2' }],
    ['voronoi', { colorCount: 2, color1: '#1', color2: '#2', colorGlow: '#g', colorGap: '#p' }, { colors: ['#1', '#2'], colorGlow: '#g', colorGap: '#p' }],
    ['voronoi', { colorCount: 4, color1: '#1', color2: '#2', color3: '#3', color4: '#4' }, { colors: ['#1', '#2'], colorGlow: '#3', colorGap: '#4' }],
    ['dithering', { colorCount: 2, color1: '#1', color2: '#2', colorFront: '#f' }, { colorBack: '#1', colorFront: '#f' }],
  ])('%s takes list colours in named roles', (effect, params, expected) => {
    const props = effectProps(effect, params, true);
    expect(props).toMatchObject(expected);
    if (!('colors' in expected)) expect(props).not.toHaveProperty('colors');
  });

  it('stores a library preset as editable parameters without placement', () => {
    expect(paramsFromLibraryPreset({ colors: ['#a', '#b'], colorBack: '#000', bandCount: 4, scale: 1, fit: 'cover', frame: 0, image: new Image() })).toEqual({
      colorCount: 2, color1: '#a', color2: '#b', colorBack: '#000', bandCount: 4,
    });
  });
});
