import { describe, expect, it } from 'vitest';
import { thumbnailBackground } from './thumbnailBackground';

describe('thumbnail background', () => {
  it.each([
    ['the colour alone', { backgroundColor: '#0f2922' }, { kind: 'colour', fill: '#0f2922' }],
    ['"#000" without a colour', { backgroundColor: '' }, { kind: 'colour', fill: '#000' }],
    ['the effect still on black, before a picture', { backgroundColor: '#1a1030', shaderId: 'dot-grid', backgroundImage: '/a.png' }, { kind: 'still', fill: '#000000', shaderId: 'dot-grid' }],
    ['a picture at its opacity', { backgroundImage: 'https://x.test/a.jpg', backgroundImageOpacity: 0.4 }, { kind: 'picture', fill: '#000000', address: 'https://x.test/a.jpg', opacity: 0.4 }],
    ['a video by its extension, opacity kept within 0..1', { backgroundImage: 'https://x.test/v.MP4?x=1', backgroundImageOpacity: 3 }, { kind: 'video', fill: '#000000', address: 'https://x.test/v.MP4?x=1', opacity: 1 }],
    ['an empty picture and a null effect count as none', { backgroundColor: '#123456', backgroundImage: ' ', shaderId: null }, { kind: 'colour', fill: '#123456' }],
  ])('%s', (_, theme, expected) => {
    expect(thumbnailBackground(theme)).toEqual(expected);
  });
});
