import { describe, expect, it } from 'vitest';
import { broadcastSurface } from './broadcastSurface';

const layout = { id: 'builtin-live', name: 'Live', isBuiltIn: true, background: { source: 'theme' }, layers: [] };

describe('broadcastSurface', () => {
  it('draws the layout and data with the theme stripped of every background source', () => {
    const surface = broadcastSurface({
      layout,
      theme: { backgroundColor: '#123456', shaderId: 'mesh-gradient', shaderProps: { speed: 1 }, backgroundImage: '/fundo.mp4', fontSize: 60 },
      data: { content: 'Aleluia', tone: 'G' },
    });
    expect(surface?.layout).toEqual(layout);
    expect(surface?.data).toEqual({ content: 'Aleluia', tone: 'G' });
    expect(surface?.theme).toMatchObject({ backgroundColor: '#123456', fontSize: 60, fontFamily: 'Inter' });
    expect(surface?.theme).not.toHaveProperty('shaderId');
    expect(surface?.theme).not.toHaveProperty('backgroundImage');
  });

  it('refuses values that carry no drawable layout, and fills what a usable one lacks', () => {
    for (const value of [null, 5, 'texto', [], {}, { layout: 'x' }, { layout: { id: 'a' } }]) {
      expect(broadcastSurface(value)).toBeNull();
    }
    const bare = broadcastSurface({ layout: { id: 'a', layers: [] } });
    expect(bare?.layout.background).toEqual({ source: 'none' });
    expect(bare?.data).toEqual({});
    expect(bare?.theme.fontFamily).toBe('Inter');
  });
});
