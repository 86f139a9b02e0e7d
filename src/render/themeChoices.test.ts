import { describe, expect, it } from 'vitest';
import { defaultTheme } from '../model/theme';
import { isCurrentPair, QUICK_COLOUR_PAIRS, shownTransition, withColourPair } from './themeChoices';

describe('style choices', () => {
  it('a quick pair sets both colours and removes a picture and an animated background', () => {
    const busy = { ...defaultTheme(), backgroundImage: 'foto.jpg', shaderId: 'god-rays', shaderProps: { speed: 2 } };
    const themed = withColourPair(busy, QUICK_COLOUR_PAIRS[2]);
    expect(themed).toMatchObject({ backgroundColor: '#1F413D', textColor: '#FACC15', backgroundImage: null, shaderId: null, shaderProps: {} });
    expect(QUICK_COLOUR_PAIRS.filter((pair) => isCurrentPair(pair, { backgroundColor: '#1f413d', textColor: '#facc15' }))).toEqual([QUICK_COLOUR_PAIRS[2]]);
  });

  it.each([['zoom', 'zoom'], ['dissolve', 'fade'], [undefined, 'fade']])('transition %j shows as %j', (value, shown) => {
    expect(shownTransition(value)).toBe(shown);
  });
});
