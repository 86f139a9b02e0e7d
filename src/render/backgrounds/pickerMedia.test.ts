import { describe, expect, it } from 'vitest';
import type { MediaFileEntry } from '../../model/media';
import { importFolderOf, pickerTiles, scheduleMediaOf, tileBackground } from './pickerMedia';

const file = (name: string, type: 'image' | 'video'): MediaFileEntry => ({
  name, relativePath: `imagens/${name}`, fullPath: `/doc/HinovaPro/midia/imagens/${name}`, url: `http://127.0.0.1:9/t/${name}`, type, ext: name.split('.').pop()!,
});

describe('"Mídia" tiles', () => {
  const items = [
    { slides: ['Letra', { type: 'image' as const, url: 'http://127.0.0.1:9/t/cruz.png', name: 'cruz.png', fullPath: '/doc/HinovaPro/midia/imagens/cruz.png' }] },
    { slides: [
      { type: 'image' as const, url: 'https://nuvem/foto.jpg', name: 'foto.jpg' },
      { type: 'video' as const, url: 'https://nuvem/clip.mp4', name: 'clip.mp4' },
      { type: 'audio' as const, url: 'https://nuvem/hino.mp3', name: 'hino.mp3' },
      { type: 'design' as const },
    ] },
    {},
  ];

  it('lists the library first, then the schedule\'s slides of the kind, a file shown once', () => {
    const tiles = pickerTiles([file('cruz.png', 'image'), file('luz.jpg', 'image')], scheduleMediaOf(items, 'images'));
    expect(tiles.map((tile) => tile.name)).toEqual(['cruz.png', 'luz.jpg', 'foto.jpg']);
    expect(scheduleMediaOf(items, 'videos').map((tile) => tile.name)).toEqual(['clip.mp4']);
  });

  it('stores the full path, else the address', () => {
    expect(tileBackground({ url: 'http://a/cruz.png', name: 'cruz.png', fullPath: '/doc/cruz.png' })).toBe('/doc/cruz.png');
    expect(tileBackground({ url: 'https://nuvem/foto.jpg', name: 'foto.jpg' })).toBe('https://nuvem/foto.jpg');
  });
});

describe('"Importar"', () => {
  it('puts pictures in "imagens" and every other file in "videos"', () => {
    expect(['/a/Cruz.PNG', '/a/logo.svg', '/a/culto.mp4', '/a/estranho.xyz'].map(importFolderOf)).toEqual(['imagens', 'imagens', 'videos', 'videos']);
  });
});
